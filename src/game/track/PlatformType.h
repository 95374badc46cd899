#pragma once

#include <optional>
#include <string_view>

namespace hh {

enum class PlatformType {
    /// The first platform of a level.
    Default,
    Normal,
    ColorChanger,
    Obstacle,
    BigBlock,
    Finish,
    HitStack,
    Deceiving,
    SingleLaneMultiColor,
    Verticality,
    Curvy,
    Bridge,
    DynamicBridge,
    BreakLinearity,
    RiskReward,
};

/// From a value's name, as data files spell it.
std::optional<PlatformType> ParsePlatformType(std::string_view name);

}  // namespace hh
