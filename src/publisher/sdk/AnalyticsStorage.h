#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/storage/Settings.h"

namespace hh::sdk {

/// A count since installation, in the settings. Any thread may read it.
struct StoredCount {
    int Value() const { return std::max(0, Settings::GetInt(key)); }
    void Increase() const { Settings::SetInt(key, std::min(Value(), std::numeric_limits<int>::max() - 1) + 1); }

    std::string_view key;
};

namespace AnalyticsStorage {

inline constexpr StoredCount kLaunches{"corvane_launch_count"};
inline constexpr StoredCount kGames{"corvane_game_count"};
inline constexpr StoredCount kInterstitialsShown{"corvane_interstitial_count"};
inline constexpr StoredCount kRewardedVideosShown{"corvane_rewarded_video_count"};

// Texts, which exist only with consent.
inline constexpr std::string_view kFirstLaunchDateKey = "corvane_first_launch_date";
inline constexpr std::string_view kUserIdKey = "corvane_user_id";

}  // namespace AnalyticsStorage
}  // namespace hh::sdk
