#pragma once

#include "content/ui/UIKit.h"

/// What the main menu shows around the edges of the picture.
namespace hh::content {

/// A button for the side of a screen: an icon over a word.
ButtonParts AddEntrance(SceneObject& parent, std::string name, std::string_view icon, const Caption& caption,
                        const Color& color);

/// Drifting across the sky, behind whatever is added after them.
void AddMenuClouds(SceneObject& page);
/// Each takes one place in a column of buttons.
SceneObject& AddFeverOffer(SceneObject& column);
void AddWordButton(SceneObject& column);

}  // namespace hh::content
