#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Layer.h"

namespace hh {

namespace Tags {

enum class GameTags {
    Player,
    UI,
    PersistenObject,
    EnvBlock,
    FX,
    Pickup,
    Misc,
    Alphabet,
    Character,
    Boss,
    Obstacle,
    StackObstacle
};

inline constexpr std::array<std::string_view, 12> TagValues{
    "Player", "UI",       "PersistentObject", "EnvBlock", "FX",       "Pickup",
    "Misc",   "Alphabet", "Character",        "Boss",     "Obstacle", "StackObstacle"};

constexpr std::string_view GetTagFor(GameTags tag) { return TagValues[static_cast<std::size_t>(tag)]; }

// Tags outside the enumeration.
inline constexpr std::string_view kColorBlock = "ColorBlock";
inline constexpr std::string_view kColorChanger = "ColorChanger";
inline constexpr std::string_view kDampingWall = "DampingWall";
inline constexpr std::string_view kMainCamera = "MainCamera";

}  // namespace Tags

using Tags::GameTags;
using Tags::GetTagFor;

namespace Layers {

inline constexpr Layer kDefault{0};
/// Road and floors: what a dynamic bridge counts as ground, together with the blocks that it has laid.
inline constexpr Layer kGround{1};
inline constexpr Layer kBlock{2};
/// "Bridge": the triggers beside a narrow bridge that make the character fall.
inline constexpr Layer kBridge{3};
inline constexpr Layer kPlayer{4};

}  // namespace Layers
}  // namespace hh
