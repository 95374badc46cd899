/*
 * Keeps the shop's payment, video and message buttons in step with the open page. The base class
 * listens to the shop while enabled and passes the current page to the derived `Show`. Payment
 * buttons also answer the shop's request to collect by buying the page's next skin, while the
 * reward button gives a pack once its video has been watched.
 */
#include "game/shop/PaymentButtons.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/base/KOB_Utilities.h"
#include "game/feedback/SpritesManager.h"
#include "game/progress/AnalyticsManager.h"
#include "game/shop/ButtonHub.h"
#include "packages/collectibles/Shop.h"
#include "packages/collectibles/TradeCenter.h"
#include "packages/localization/Localization.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

constexpr float kRefreshAfterVideo = 1.5f;

std::string ToShortString(double amount) {
    // NaN is caught first, as it has no integer value to convert to.
    return std::isnan(amount) ? "NaN" : KOB_Utilities::FormatNumber(SaturatingCast<std::int64_t>(amount));
}

void ShowIcon(Image& image, const ICollectible* collectible) {
    const SpritesManager& sprites = SpritesManager::Instance();
    image.sprite = collectible ? sprites.GetUIIconFor(collectible->Icon()) : sprites.GetEmptySprite();
}

void TrackPackVideo(std::string_view event) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.AddNewEvent("RVType", std::string("RVSkinCurrency"));
    analytics.SendEvent(event);
}

}  // namespace

void ShopPageButton::OnInitialization(FabricRetailer& retailer) {
    // The base call comes first in these overrides, as it sets up what the derived class builds
    // on.
    ShopWidget::OnInitialization(retailer);
    collectibleViewModel = WaitViewModel<CollectibleViewModel>(retailer);
    tradeCenter = retailer.GetService<TradeCenter>();
}

void ShopPageButton::OnEnable() {
    Listen(shop->pageChanged, [this](Category*) { Refresh(); });
    Listen(shop->categoryChanged, [this](Category*, Category*) { Refresh(); });
    Listen(shop->collectFinished, [this](ICollectible&) { Refresh(); });
    // The events tell only of later changes, so the present page is drawn here.
    Refresh();
}

void ShopPageButton::Refresh() {
    if (const Category* page = shop->Page()) Show(*page);
}

void ShopPageButton::ListenForPayments() {
    Listen(shop->collectStart, [this](int pageId) {
        Category& page = *shop->GetCategory(pageId);
        // Each enabled listener buys once for a request, so only one payment button may be enabled
        // at a time.
        tradeCenter->BuyNext(page);
        // Cleared after the purchase, so that a free payment still counts for `BuyNext` and is
        // then used up.
        page.SetNextPaymentFree(false);
    });
}

void ButtonPaymentShop::OnEnable() {
    ShopPageButton::OnEnable();
    ListenForPayments();
    Listen(collectibleViewModel->collectibleAmountChanged, [this](const ICollectible& changed, double) {
        // Amounts can change while the shop is closed, when `Page()` is null; other currencies do
        // not affect this button.
        if (shop->Page() && changed.Id() == shop->Page()->CurrencyId()) Refresh();
    });
    Listen(shop->EventonRVCompleted, [this] { Tween::After(Object(), kRefreshAfterVideo, [this] { Refresh(); }); });
}

void ButtonPaymentShop::Show(const Category& page) {
    ShowIcon(*icon, collectibleViewModel->FindWithConfigId(page.CurrencyId()));
    cost->text = ToShortString(tradeCenter->PriceOfNext(page));
    // Looks at all the pages, not just the shown one, whereas the price and whether it can be
    // afforded come from the shown page.
    const bool allOwned = std::ranges::all_of(shop->Pages(), [](const Category* other) { return other->IsMaxedOut(); });
    buttonHandler->SetInteractable(!allOwned && tradeCenter->CanAffordNext(page));
}

void ButtonPaymentRVShop::OnEnable() {
    ShopPageButton::OnEnable();
    ListenForPayments();
    Listen(buttonRV->onRVLoaded, [this](bool) { Refresh(); });
}

void ButtonPaymentRVShop::Show(const Category& page) {
    const bool available = Corvane::IsRewardedVideoAvailable();
    rvIcon->SetLoaded(available);
    // Here the shown page alone decides: once it is complete, no video is offered for it.
    buttonRV->SetInteractable(available && !page.IsMaxedOut());
}

void ButtonRVShop::OnInitialization(FabricRetailer& retailer) {
    ShopPageButton::OnInitialization(retailer);
    collectibleFxService = retailer.GetService<CollectibleFxService>();
}

void ButtonRVShop::OnEnable() {
    ShopPageButton::OnEnable();
    Listen(buttonRV->onRVLoaded, [this](bool) { Refresh(); });
    Listen(buttonRV->onRVStarted, [] { TrackPackVideo("RVStart"); });
    Listen(buttonRV->onRVCompleted, &ButtonRVShop::OnVideoCompleted);
    collectibleFxService->AddSource(*this);
}

void ButtonRVShop::OnDisable() {
    // The service is null if this is disabled before initialization has set it.
    if (collectibleFxService) collectibleFxService->RemoveSource(*this);
}

void ButtonRVShop::Show(const Category& /*page*/) {
    const auto* pack = dynamic_cast<const Pack*>(collectibleViewModel->FindWithConfigId(shop->RewardPackId()));
    // An unknown id, a collectible that is not a pack and an empty pack all give null, which shows
    // the empty sprite and disables the button below.
    const ICollectible* content = pack && !pack->Collectibles().empty() ? pack->Collectibles().front().Get() : nullptr;
    ShowIcon(*currencyIcon, content);
    if (content) {
        currencyIcon->color = content->GetColor();
        // Only the pack's first entry is shown; its amount stands at the same position in
        // `Amounts`.
        value->text = "+" + ToShortString(pack->Amounts().front());
    }
    const bool available = Corvane::IsRewardedVideoAvailable();
    rvIcon->SetLoaded(available);
    buttonRV->SetInteractable(available && content);
}

void ButtonRVShop::OnVideoCompleted(bool rewarded) {
    TrackPackVideo(rewarded ? "RVWatched" : "RVCancelled");
    // Both outcomes are tracked, but a cancelled video gives nothing.
    if (rewarded) collectibleViewModel->Collect(shop->RewardPackId(), 1);
}

void ButtonMessageShop::Show(const Category& page) { message->text = Translate(page.PurchasableText()); }

}  // namespace hh
