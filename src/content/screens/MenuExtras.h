#pragma once

#include "content/ui/UIKit.h"

/// What the main menu shows around the edges of the picture.
namespace hh::content {

/// Drifting across the sky, behind whatever is added after them.
void AddMenuClouds(SceneObject& page);
/// Each takes one place in a column of buttons.
SceneObject& AddFeverOffer(SceneObject& column);
void AddWordButton(SceneObject& column);

}  // namespace hh::content
