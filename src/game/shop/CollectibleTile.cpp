/*
 * Draws one collectible as a tile whose look follows from ownership, selection and whether its
 * icon may be seen early. `Init` must come before the other calls, since they read the collectible
 * it stores. Nothing here listens for amounts, so `Refresh` has to be called when one changes.
 */
#include "game/shop/CollectibleTile.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/feedback/SpritesManager.h"
#include "packages/collectibles/ICollectible.h"

namespace hh {
namespace {

constexpr float kSwell = 1.14f;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

void CollectibleTile::OnCreate() {
    // The collectible is read at the click, so the subscription stays right after another `Init`.
    button->onClick.Subscribe(this, [this] { onCollectibleSelected.Raise(*collectible); });
}

void CollectibleTile::Init(ICollectible& shown, bool alwaysDisplayIcon) {
    collectible = shown;
    alwaysDisplayCollectibleIcon = alwaysDisplayIcon;
    Object().SetName(shown.Name());
    SetSelected(false);
}

void CollectibleTile::SetSelected(bool selected) {
    isSelected = selected;
    Refresh();
}

void CollectibleTile::Refresh() {
    const bool owned = collectible->IsMaxedOut();
    const bool showsIcon = owned || alwaysDisplayCollectibleIcon;
    collectibleIcon->sprite = showsIcon ? SpritesManager::Instance().GetUIIconFor(collectible->Icon()) : defaultSprite;
    collectibleIcon->color = showsIcon ? collectible->GetColor() : kWhite;
    button->interactable = owned;
    // The lock marks an icon that is visible but not owned; a secret tile shows only
    // `defaultSprite`.
    lockedImage->Object().SetActive(alwaysDisplayCollectibleIcon && !owned);
    const Color& restingColor = owned ? unlockedColor : lockedColor;
    backgroundImage->color = isSelected ? selectedColor : restingColor;
    outline->SetActive(isSelected);
    quantity->Object().Parent()->SetActive(collectible->MaxAmount() > 1);
    quantity->text = fmt::format("{}/{}", collectible->Amount(), collectible->MaxAmount());
}

void CollectibleTile::PlayAnimation() {
    // An earlier swell still settling would otherwise compete for the same scale.
    Tween::CancelAll(*animation);
    animation->SetLocalScale(Vec3(kSwell));
    Tween::Scale(*animation, Vec3(1), kSettleSeconds).SetEase(Ease::OutBack);
}

}  // namespace hh
