#pragma once

namespace hh {
class SceneObject;
}

namespace hh::content {

class Library;

/// The boss, its pool, its chest and their effects.
void RegisterBoss(Library& library);

void BuildBoss(SceneObject& root);
void BuildBossChest(SceneObject& root);
void BuildBossPool(SceneObject& root);

}  // namespace hh::content
