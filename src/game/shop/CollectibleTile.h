#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace hh {

class Button;
class ICollectible;
class Image;
class Text;

/// One skin on a page of the shop.
class CollectibleTile : public Component {
public:
    /// The player has tapped it, which only an owned skin allows.
    Event<ICollectible&> onCollectibleSelected;

    Ref<Button> button;
    Ref<Image> backgroundImage;
    Ref<Image> collectibleIcon;
    Ref<Image> lockedImage;
    /// Stands in for the icon of a skin that is kept secret.
    Sprite defaultSprite;
    /// Shown while the tile is selected.
    Ref<SceneObject> outline;
    /// Its parent is hidden for what can be owned only once.
    Ref<Text> quantity;
    /// What swells in the tile's animation.
    Ref<SceneObject> animation;
    // The background's three looks.
    Color lockedColor;
    Color unlockedColor;
    Color selectedColor;

    void Init(ICollectible& shown, bool alwaysDisplayIcon);
    ICollectible& Collectible() const { return *collectible; }
    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected);
    void Refresh();
    void PlayAnimation();

protected:
    void OnCreate() override;

private:
    Ref<ICollectible> collectible;
    bool alwaysDisplayCollectibleIcon = false;
    bool isSelected = false;
};

}  // namespace hh
