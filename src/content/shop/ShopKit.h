#pragma once

#include "content/screens/ScreenWidgets.h"

namespace hh {
class ModelPreview;
}

/// What the shop and the catalogue's screens share.
namespace hh::content {

inline constexpr float kTileRadius = 40;
/// The ground of a skin that is owned, and of one that is not.
inline constexpr Color kOwnedTile = Color::Hex(0xCFE4FF);
inline constexpr Color kLockedTile = Color::Hex(0x6272B4);

/// An opaque ground from one colour down to another, which stops the pointer.
void AddWall(SceneObject& parent, const Color& top, const Color& bottom);

struct Showcase {
    ModelPreview& preview;
    Sprite picture;
};
/// A turning pedestal, out of the camera's sight, and its live picture.
Showcase AddShowcase(SceneObject& parent);
/// The showcase's picture in a pool of light, from `bottom`, a share of the screen's height, up to the balances.
void AddShowcasePicture(SceneObject& screen, const Sprite& picture, float bottom);

/// In the top left corner.
ButtonParts AddBackButton(SceneObject& page);
/// An outlined plate that fills `parent`. Returns its coloured ground.
Image& AddTilePlate(SceneObject& parent, const Color& color);
/// The frame round the chosen tile.
Image& AddSelectionFrame(SceneObject& tile);
/// A picture that the code fills in.
Image& AddPortrait(SceneObject& parent, std::string name, const Place& place);
/// A red dot with an exclamation mark, on the parent's top right corner.
SceneObject& AddAlertBadge(SceneObject& parent, std::string name);
/// A button whose behaviour plays its own sounds.
ButtonParts Silent(const ButtonParts& parts);

}  // namespace hh::content
