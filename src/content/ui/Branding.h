#pragma once

#include "content/ui/UIKit.h"

/// What the splash screen and the loading overlay share, so that one fades into the other.
namespace hh::content {

/// A clouded sky over the whole parent, which stops the pointer.
void AddSkyBackdrop(SceneObject& parent);
/// The game's name, in its place in the upper half of a screen.
SceneObject& AddLogo(SceneObject& parent);
/// A block of a stack, seen from the front. The image's colour is the block's.
Image& AddStackBlock(SceneObject& parent, const Place& place, const Color& color);

}  // namespace hh::content
