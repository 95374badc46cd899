#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/base/PoolItem.h"

namespace hh::content {

inline constexpr std::string_view kPersistentRootPath = "Prefabs/PersistentObject";

/// The managers, in the order in which they start.
void BuildPersistentRoot(SceneObject& root, const std::vector<AssetDetails>& pooled);

void BuildSplashScene(SceneObject& scene);
void BuildMainScene(SceneObject& scene);
void BuildSelectorScene(SceneObject& scene);

}  // namespace hh::content
