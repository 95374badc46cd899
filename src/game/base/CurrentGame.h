#pragma once

#include "engine/core/AppScoped.h"

namespace hh {

struct CurrentGameState {
    int level = 0;      // from 1
    int totalBlks = 0;  // platforms before the finish
    bool isBonusLevel = false;
    bool isBossLevel = false;
    int currPlatformNumber = 0;  // the one that the character is on

    void ResetGame() { isBonusLevel = isBossLevel = false; }
};

/// The level in play.
inline AppScoped<CurrentGameState> CurrentGame;

}  // namespace hh
