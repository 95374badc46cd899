/*
 * Puts the game into its failure state and reloads the current level on request.
 */
#include "game/ui/UIGameOver.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "game/flow/FSMManager.h"
#include "game/flow/GameManager.h"

namespace hh {

void UIGameOver::Initialize() { FSMManager::Instance().ChangeGameState(EGameState::FAILURE); }

void UIGameOver::RestartGame() {
    // Lets one restart through per showing, as OnEnable clears the flag.
    if (std::exchange(m_IsRestarting, true)) return;
    Tween::CancelAll(Object());
    GameManager::Instance().ReloadCurrentLevel();
}

}  // namespace hh
