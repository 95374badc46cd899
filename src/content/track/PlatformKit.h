#pragma once

#include <string_view>
#include <vector>

#include "content/Library.h"
#include "content/track/RoadKit.h"
#include "game/track/ColorLaneGenerator.h"

/// What goes on the road of a platform. A coin that touches a tile is taken by it, so grids must keep clear of lanes.
namespace hh::content {

/// Triggers that offer a choice stop this far short of each other, a little less than half of the character's width, so
/// that it meets the one that its middle is in and can never slip between them.
inline constexpr float kChoiceMargin = 0.8f;

/// Builds a platform's road and contents under its root, and returns its main spline.
using PlatformLayout = std::function<SplineHelper&(SceneObject& root)>;
void RegisterPlatform(Library& library, std::string_view name, PlatformLayout layout, int minCount = 0);

/// The level's ordinary lanes along the main spline, whatever the platform's type. `rows` replaces the level's number.
ColorLaneGenerator& AddLevelLanes(SceneObject& root, int rows = 0);
/// One lane of the character's colour along the middle of a path, from its start.
ColorLaneGenerator& AddOwnColorLane(SplineHelper& path, int rows);
/// The same, straight ahead from `start`.
ColorLaneGenerator& AddOwnColorLane(SceneObject& parent, const Vec3& start, int rows);
/// A big block of the character's colour on each spot.
void AddBigBlocks(SceneObject& parent, const std::vector<Vec3>& spots);

/// Grids are centred on a point of the road's surface. Their rows are 4 apart and their columns 2.5.
void AddCoins(SceneObject& parent, const Vec3& center, int rows, int columns = 1, int chance = 100);
void AddGems(SceneObject& parent, const Vec3& center, int rows, int chance = 100);
void AddLetterSpot(SceneObject& parent, const Vec3& position);

/// A child that is switched off on boss levels, where plain straight road of that length takes its place.
SceneObject& AddPartUnlessBoss(SceneObject& root, float length);

}  // namespace hh::content
