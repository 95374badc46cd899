#pragma once

#include "game/track/PlayerTrigger.h"

namespace hh {

/// Where the run-up to the kick begins.
class EndGameInit : public PlayerTrigger {
public:
    static inline Event<> onEndGameStart;

protected:
    void OnPlayerEnter() override { onEndGameStart.Raise(); }
};

}  // namespace hh
