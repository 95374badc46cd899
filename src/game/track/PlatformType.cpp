/*
 * Turns a platform type's name into its enum value by the name's position in a table, and returns
 * nothing for a name the table lacks.
 */
#include "game/track/PlatformType.h"

#include <algorithm>
#include <array>

namespace hh {

std::optional<PlatformType> ParsePlatformType(std::string_view name) {
    // The order must match the enum's declaration, because the index becomes the value: "Obstacle"
    // at index 3 yields `PlatformType::Obstacle`.
    static constexpr std::array<std::string_view, 15> kNames{"Default",       "Normal",         "ColorChanger",
                                                             "Obstacle",      "BigBlock",       "Finish",
                                                             "HitStack",      "Deceiving",      "SingleLaneMultiColor",
                                                             "Verticality",   "Curvy",          "Bridge",
                                                             "DynamicBridge", "BreakLinearity", "RiskReward"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<PlatformType>(found - kNames.begin());
}

}  // namespace hh
