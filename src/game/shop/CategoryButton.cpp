/*
 * Ties a button to one shop category, and shows the model of a collectible in use; both do their
 * work once the view models are ready.
 */
#include "game/shop/CategoryButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/shop/ModelPreview.h"
#include "game/shop/ShopView.h"
#include "packages/collectibles/Shop.h"

namespace hh {

void CategoryButton::OnViewModelsReady() {
    if (const Category* category = shop->GetCategory(categoryId)) title->text = LabelName(category->MainTag());
    button->onClick.Subscribe(this, [this] { shop->SetCategory(categoryId); });
    shop->categoryChanged.Subscribe(this, [this](Category*, Category*) { Refresh(); });
    Refresh();
}

void CategoryButton::Refresh() {
    const Category* open = shop->CurrentCategory();
    // The button of the open category cannot be pressed again; while no category is open, `open`
    // is null and the button stays usable.
    button->interactable = !open || open->Id() != categoryId;
}

void ShopCollectibleViewer::OnViewModelsReady() {
    const ICollectible* used = shop->GetCurrentlyUsedCollectibleFor(label);
    if (!used || used->Prefab().empty()) return Log::Info("There is no prefab associated to : {}", label);
    InstantiateCharacter(used->Prefab(), Object());
}

}  // namespace hh
