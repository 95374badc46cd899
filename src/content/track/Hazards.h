#pragma once

#include "content/WorldKit.h"

/// The things to steer around: dark with white stripes, and never in a play colour. Each stands on its parent's origin,
/// and folds flat for fever and after a revive.
namespace hh::content {

inline constexpr float kWallHeight = 2.8f;
inline constexpr float kCrateSize = 4.5f;

/// Each returns the object that carries the `Obstacle`.
SceneObject& AddWall(SceneObject& parent, const Vec3& position, float width);
SceneObject& AddCrate(SceneObject& parent, const Vec3& position);
/// A waist-high arm along x on a hub at the origin.
SceneObject& AddArm(SceneObject& parent, float fromX, float toX);
/// A bar from a post at the road's right edge (1) or left edge (-1). It clears the character and shaves the stack.
SceneObject& AddOverheadBar(SceneObject& parent, float side, float z);

}  // namespace hh::content
