#pragma once

#include "content/WorldKit.h"

namespace hh {
class Floater;
}

namespace hh::content {

/// How far ahead of the character the middle of the scoop is.
inline constexpr float kScoopReach = 2.5f;

void BuildPlayer(SceneObject& root);
void BuildColorBlock(SceneObject& root);
// Either scoop fits the character, at `kScoopReach`.
void BuildBlockPeeler(SceneObject& root);
void BuildForkliftPeeler(SceneObject& root);

/// Makes the body float, half under water, once it is activated.
Floater& AddFloater(MeshRenderer& hull, RigidBody& body);

/// Gives the shared materials of blocks and of the character their look.
void StyleRunnerMaterials();

}  // namespace hh::content
