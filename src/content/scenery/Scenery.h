#pragma once

#include "content/Library.h"

namespace hh::content {

/// The pooled scenery: clouds, roadside art, and the ground strips with their buildings and props.
void RegisterScenery(Library& library);

/// The world around the track of the main scene: light, haze, sky, and what lies below. The scene must have its
/// camera already.
void AddSurroundings(SceneObject& scene);

}  // namespace hh::content
