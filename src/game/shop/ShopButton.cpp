/*
 * Opens and closes the shop, and decides when its buttons and hint show. A shop with a current
 * category counts as open, and buttons follow that through the category event. Two settings carry
 * state between the classes: one records the first opening and retires the hint, the other records
 * the free skin and separates the two offers.
 */
#include "game/shop/ShopButton.h"

#include "engine/storage/Settings.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/flow/GameManager.h"
#include "game/shop/ShopView.h"
#include "packages/collectibles/Shop.h"
#include "packages/structure/Fabric.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

constexpr int kFirstOfferLevel = 3;

bool MayMakeOffers() { return ABTestManager::Instance().Shop && CurrentGame->level >= kFirstOfferLevel; }

}  // namespace

void ShopButton::OnViewModelsReady() {
    shop->categoryChanged.Subscribe(this, [this](Category*, Category*) { FollowShop(); });
    FollowShop();
}

void ShopButton::DisposeManaged() {
    if (shop) shop->categoryChanged.Unsubscribe(this);
    shop = nullptr;
}

void ShopButton::FollowShop() {
    // The two flags are compared: with `isVisibleWithShop` false and no category, both sides are
    // false and `root` shows.
    if (root) root->SetActive(isVisibleWithShop == (shop->CurrentCategory() != nullptr));
}

bool ShopButton::Offer(bool offered) {
    visibility = offered ? Visibility::Visible : Visibility::Hidden;
    Object().SetActive(offered);
    return offered;
}

void ShopButton::ShowShop() {
    if (!Settings::Has(kOpenedKey)) Settings::SetInt(kOpenedKey, 1);
    EventOnShopStateChanged.Raise(true);
    shop->Show();
}

void ShopButton::HideShop() {
    // A closed shop returns here, so listeners hear no closing that did not happen.
    if (!shop->CurrentCategory()) return;
    EventOnShopStateChanged.Raise(false);
    shop->Hide();
}

void FreeSkinShopButton::OnInitialization(FabricRetailer& retailer) {
    ShopButton::OnInitialization(retailer);
    CheckVisibility();
}

bool FreeSkinShopButton::CheckVisibility() { return Offer(MayMakeOffers() && !Settings::Has(kFreeSkinKey)); }

void FreeSkinShopButton::ShowShop() {
    // The order matters: the shop opens, the first page becomes current, and the payment is made
    // free before `PlayCollect`, which collects within the call if a single tile is left.
    ShopButton::ShowShop();
    ShopView& screen = *FabricFacade::GetViews<ShopView>().at(0);
    screen.JumpToFirstPage();
    shop->GetCategory(Constants::TamberStore::c_CHARACTER_COMMON_CATEGORY_TAG_ID)->SetNextPaymentFree(true);
    screen.PlayCollect();
    Settings::SetInt(kFreeSkinKey, 1);
    Offer(false);
    Corvane::TrackCustomEvent("FreeSkinButtonClicked");
}

bool LevelCompleteShopButton::CheckVisibility() {
    // The free skin's button needs this key to be absent, so the two offers are never due
    // together.
    return Offer(MayMakeOffers() && Settings::Has(kFreeSkinKey) && GameManager::Instance().CanPayForSkin());
}

void LevelCompleteShopButton::ShowShop() {
    ShopButton::ShowShop();
    Corvane::TrackCustomEvent("LevelCompleteButtonClicked");
}

void ShopNotificationMenu::OnCreate() {
    Object().SetActive(!Settings::Has(ShopButton::kOpenedKey));
    // Also while its screen is away, since other screens open the shop too.
    ShopButton::EventOnShopStateChanged.Subscribe(this, [this](bool open) {
        if (open) Object().SetActive(false);
    });
}

}  // namespace hh
