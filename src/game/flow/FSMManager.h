#pragma once

#include <utility>

#include "game/base/KOB_JY_Singleton.h"

namespace hh {

enum class EGameState { MENU, GAME, FAILURE, SUCCESS, END };

/// Holds the game state, which the screens set.
class FSMManager : public KOB_JY_Singleton<FSMManager>, public IInitCallBack {
public:
    /// The old state and the new one, which may be the same.
    static inline Event<EGameState, EGameState> EventOnGameStateChanged;

    void Init(Action callBack) override { FinishInit(callBack); }

    EGameState CurrentGameState() const { return m_CurrentGameState; }
    void ChangeGameState(EGameState newState) {
        EventOnGameStateChanged.Raise(std::exchange(m_CurrentGameState, newState), newState);
    }

protected:
    void OnFirstFrame() override { ChangeGameState(EGameState::MENU); }

private:
    EGameState m_CurrentGameState = EGameState::MENU;
};

}  // namespace hh
