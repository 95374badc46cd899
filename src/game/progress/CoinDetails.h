#pragma once

#include <functional>
#include <string>

#include "engine/core/Errors.h"

namespace hh {

/// What a coin panel shows and pays.
struct CoinDetails {
    std::string ScoreText;
    std::string CoinsText;
    int totalCoinsGained = 0;
    /// Pays `totalCoinsGained`.
    Action onAnimCompleteCB;
    /// The whole reward with the video, and the part of it that the video adds.
    int afterRVCoinsGained = 0;
    int RVCoinsGained = 0;
    float RVTimer = 0;  // seconds that the offer stands
    bool canShowRV = false;
    std::string RVMsg;
    /// With whether the video was watched; pays `RVCoinsGained` if so.
    std::function<void(bool)> onRVCB;
};

struct ScoreCoinsDetails : CoinDetails {
    bool isBest = false;
    bool isBossDefeat = false;
};

struct OfflineCoinsDetails : CoinDetails {};

}  // namespace hh
