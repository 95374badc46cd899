/*
 * Prefixes log lines with a module and a tag, so that `kAdsLog.Info("Banner", "ready")` logs
 * "[Ads] Banner: ready".
 */
#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace hh::sdk {

/// One module's lines in the engine's log.
struct LogCategory {
    void Info(std::string_view tag, std::string_view text) const { Log::Info("[{}] {}: {}", name, tag, text); }
    void Warning(std::string_view tag, std::string_view text) const { Log::Warning("[{}] {}: {}", name, tag, text); }
    void Error(std::string_view tag, std::string_view text) const { Log::Error("[{}] {}: {}", name, tag, text); }

    // Only a view, so the text must outlive the category, as the literals below do.
    std::string_view name;
};

inline constexpr LogCategory kMainLog{"Main"};
inline constexpr LogCategory kAdsLog{"Ads"};

}  // namespace hh::sdk
