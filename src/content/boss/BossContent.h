#pragma once

namespace hh {
class SceneObject;
}

namespace hh::content {

class Library;

/// The height of its middle, round which its effects appear, above its origin.
inline constexpr float kBossMiddle = 4.5f;

/// The boss, its pool, its chest and their effects.
void RegisterBoss(Library& library);

void BuildBoss(SceneObject& root);
void BuildBossChest(SceneObject& root);
void BuildBossPool(SceneObject& root);

}  // namespace hh::content
