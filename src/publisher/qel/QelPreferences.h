/*
 * Keeps two yes-or-no switches in the settings as the integers 1 and 0, both off until set.
 * `QelSdkBase::Initialize` reads them once and passes them to the plug-in.
 */
#pragma once

#include <string_view>

#include "engine/storage/Settings.h"

/// The developer's switches for the ad network.
namespace hh::QelPreferences {

inline constexpr std::string_view kTestAdsKey = "qel_test_ads_enabled";
inline constexpr std::string_view kDebugModeKey = "qel_debug_mode_enabled";

// Just a stored 1 counts as true: a stored 2 gives false even when `fallback` is true.
inline bool GetBool(std::string_view key, bool fallback) { return Settings::GetInt(key, fallback ? 1 : 0) == 1; }
inline void SetBool(std::string_view key, bool value) { Settings::SetInt(key, value ? 1 : 0); }

inline bool IsTestAdsEnabled() { return GetBool(kTestAdsKey, false); }
inline void SetIsTestAdsEnabled(bool enabled) { SetBool(kTestAdsKey, enabled); }

inline bool IsDebugModeEnabled() { return GetBool(kDebugModeKey, false); }
inline void SetIsDebugModeEnabled(bool enabled) { SetBool(kDebugModeKey, enabled); }

}  // namespace hh::QelPreferences
