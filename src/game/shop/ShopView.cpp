/*
 * Runs the skin shop's screen: it mirrors the shop's category and page, previews skins and plays
 * the roulette that ends in a purchase. A category change rebuilds the pages and then moves the
 * scroller, whose page event updates the title, the payment buttons and the page that the roulette
 * works on. `PlayCollect` starts a timer whose ticks move a highlight and whose stop collects. A
 * collected skin comes back through the tiles' selection event, so it is put to use by the same
 * path as a tapped one.
 */
#include "game/shop/ShopView.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SpritesManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/progress/AnalyticsManager.h"
#include "game/shop/ButtonHub.h"
#include "game/shop/CollectibleTile.h"
#include "game/shop/ModelPreview.h"
#include "game/shop/ScrollRectSwipe.h"
#include "game/shop/ShopWidget.h"
#include "game/shop/TagView.h"
#include "packages/collectibles/CollectibleViewModel.h"
#include "packages/collectibles/Shop.h"
#include "packages/data/Database.h"
#include "packages/localization/Localization.h"

namespace hh {
namespace {

/// Of the screen's fade.
constexpr float kPopShare = 0.6f;
constexpr float kTickVolume = 0.6f;

void TrackSkin(std::string_view event, std::string_view key, const ICollectible& skin) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.AddNewEvent(key, skin.Name());
    analytics.SendEvent(event);
}

}  // namespace

ShopPurchaseData ShopPurchaseData::Load() {
    const DataNode tuning = DataNode::Load("Tuning/ShopPurchase.json");
    return {tuning["tickRateCurve"].AsCurve(), tuning["duration"].AsPositive()};
}

std::string LabelName(int labelId) {
    for (const auto& label : Database::GetData<LabelConfig>()) {
        // A matching record with an empty name is passed over, and the search goes on. An empty
        // result makes `OnPageChanged` fall back to the category's own name.
        if (label->id == labelId && !label->name.empty()) return Translate(label->name);
    }
    return {};
}

void ShopView::OnCreate() {
    effectTimer.onTick.Subscribe(this, &ShopView::OnRouletteTick);
    effectTimer.onStop.Subscribe(this, &ShopView::OnRouletteStop);
    BindWhenLoaded(*this);
}

void ShopView::OnEnable() { background->SetActive(true); }

void ShopView::OnDisable() {
    if (background) background->SetActive(false);
}

void ShopView::OnInitialization(FabricRetailer& retailer) {
    scrollRect->OnPageChanged.Subscribe(this, &ShopView::OnPageChanged);
    shop = WaitViewModel<Shop>(retailer);
    collectibleViewModel = WaitViewModel<CollectibleViewModel>(retailer);
}

void ShopView::OnViewModelsReady() {
    buttonHub->Hide();
    shop->categoryChanged.Subscribe(this, &ShopView::OnCategoryChanged);
    tagView = scrollRect->content->Object().Require<TagView>();
    tagView->onCollectibleSelected.Subscribe(this, &ShopView::OnCollectibleSelect);
}

void ShopView::DisposeManaged() {
    effectTimer.Stop();
    if (shop) shop->categoryChanged.Unsubscribe(this);
}

void ShopView::SetVisibility(bool isVisible) {
    CanvasView::SetVisibility(isVisible);
    effectTimer.Stop();
    // Set after the timer is stopped, so that input follows the visibility even if a roulette had
    // switched it off.
    EnableInteractivity(isVisible);
}

void ShopView::EnableInteractivity(bool interactive) {
    // The scroller needs its own flag, because its drag handlers check that one and not the canvas
    // group.
    GetCanvasGroup().interactable = scrollRect->interactable = interactive;
}

void ShopView::Reset() {
    shop->Reset();
    // Passing the category as both previous and current rebuilds the pages without touching the
    // visibility, which changes only when one of the two is null.
    if (shop->CurrentCategory()) OnCategoryChanged(shop->CurrentCategory(), shop->CurrentCategory());
}

void ShopView::OnCategoryChanged(const Category* previous, const Category* current) {
    if (!previous || !current) SetVisibility(current != nullptr);
    if (!current) return;
    // The pages must exist before the next two steps: `ShowUsedSkin` searches them for a tile, and
    // `ChangePage` counts them and raises `OnPageChanged`, which looks one up.
    tagView->SetPages(shop->Pages());
    ShowUsedSkin();
    scrollRect->ChangePage(shop->PageIndex(), true);
}

void ShopView::JumpToFirstPage() { scrollRect->ChangePage(0, true); }

void ShopView::OnPageChanged(int index) {
    if (shop->Pages().empty()) return;
    // After a swipe the shop still holds the old index and is moved along; after a category change
    // both agree already. Everything below reads the shop's page, so this comes first.
    if (index != shop->PageIndex()) shop->ChangePage(index);
    const Category& page = *shop->Page();
    subTagView = tagView->PageOf(&page);
    const std::string label = LabelName(page.SecondaryTag());
    title->text = label.empty() ? Translate(page.Name()) : label;
    RefreshButtonHub(page);
}

void ShopView::RefreshButtonHub(const Category& page) {
    // A page that is not for sale shows the "None" entry, one with a known currency the entry of
    // that name, and one whose currency is not found hides the hub.
    if (!page.IsPurchasable()) {
        buttonHub->Show("None");
    } else if (const ICollectible* currency = collectibleViewModel->FindWithConfigId(page.CurrencyId())) {
        buttonHub->Show(currency->Name());
    } else {
        buttonHub->Hide();
    }
}

void ShopView::ShowUsedSkin() {
    ICollectible* used = shop->GetCurrentlyUsedCollectibleFor(shop->Page()->MainTag());
    // The skin in use may lie on another page than the open one, so its own page is searched for.
    // If none is in use, the open page offers its first owned skin.
    const Category& page = used ? tagView->PageHolding(*used)->GetCategory() : *shop->Page();
    if (const ICollectible* skin = tagView->SelectTile(page)) Preview(*skin);
}

void ShopView::OnCollectibleSelect(ICollectible& skin) {
    if (!shop->Page()) return;
    // A skin that is not maxed out cannot be used: the tap only animates the tile of the page's
    // `Last()`, and the selection stays as it was.
    if (!skin.IsMaxedOut()) {
        if (CollectibleTile* last = subTagView->TileOf(shop->Page()->Last())) last->PlayAnimation();
        return;
    }
    shop->Use(skin, shop->Page()->MainTag());
    tagView->Mark(&skin);
    Preview(skin);
    TrackSkin("SkinSelected", "SkinSelectedName", skin);
    shop->OnCollectibleSelected(skin);
}

void ShopView::Preview(const ICollectible& skin) {
    // The model needs both a 3D preview and a prefab; otherwise the flat icon stands in. The two
    // are never active together.
    const bool in3D = preview3D && !skin.Prefab().empty();
    if (preview3D) preview3D->Object().SetActive(in3D);
    if (preview2D) preview2D->Object().SetActive(!in3D);
    if (in3D) {
        preview3D->Show(skin.Prefab(), kPopShare * fadingDuration);
    } else if (preview2D) {
        preview2D->sprite = SpritesManager::Instance().GetUIIconFor(skin.Icon());
        preview2D->color = skin.GetColor();
    }
}

void ShopView::PlayCollect() {
    if (!subTagView || !shop->Page() || effectTimer.IsRunning()) return;
    const std::size_t available = subTagView->AvailableTiles().size();
    if (available == 0) {
        const auto& pages = shop->Pages();
        const auto open = std::ranges::find_if(pages, [](const Category* page) { return !page->IsMaxedOut(); });
        if (open == pages.end()) return Log::Info("No more collectible to collect");
        // Only slides to the first incomplete page and collects nothing; a further call is needed
        // there. With pages 0 and 1 complete, it goes to 2.
        scrollRect->ChangePage(static_cast<int>(open - pages.begin()), false);
    } else if (available == 1) {
        // With one skin left there is nothing to choose between, so the roulette is skipped.
        Collect();
    } else {
        // The pace is set before the start, or the first tick would still follow the slow end of
        // an earlier roulette's curve.
        effectTimer.tickRate = shopPurchaseData.tickRateCurve.Evaluate(0);
        effectTimer.Start(shopPurchaseData.duration);
        EnableInteractivity(false);
    }
}

void ShopView::OnRouletteTick() {
    if (effectTimer.IsOver()) return;
    VibrationManager::Instance().HapticVibrate(HapticType::LightImpact, true);
    const float progress = effectTimer.NormalizedElapsed();
    AudioManager::Instance().PlayFrequentFXClip("UIClick", kTickVolume, 1 + progress / 2);
    effectTimer.tickRate = shopPurchaseData.tickRateCurve.Evaluate(progress);
    // The timer counts whole physics steps, so the next tick may come up to one late.
    const bool isLast = effectTimer.TimeLeft() <= effectTimer.tickRate + Time::kPhysicsStep;
    // The last highlight must land on the page's `Next()`, while earlier ones are random. With
    // 0.20 s left, a rate of 0.19 and a step of 0.02, another tick might not fit, so this one
    // counts as the last.
    subTagView->SelectNewTile(isLast ? shop->Page()->Next() : nullptr);
}

void ShopView::OnRouletteStop() {
    EnableInteractivity(true);
    Collect();
}

void ShopView::Collect() {
    if (ICollectible* skin = shop->CollectStart()) {
        ShowCollected(*skin);
    } else if (shop->Page()) {
        // Nothing was paid for, so the mark returns from the roulette's last tile to the skin in
        // use.
        ShowUsedSkin();
    }
}

void ShopView::ShowCollected(ICollectible& skin) {
    shop->CollectEnd(skin);
    TrackSkin("SkinCollected", "SkinCollectdName", skin);
    // This raises the selection event, which ends in `OnCollectibleSelect` and there uses, marks
    // and previews the skin.
    if (SubTagView* page = tagView->PageHolding(skin)) page->SetCollectibleAsCollected(skin);
    if (!skin.IsMaxedOut() || !shop->Page()) return;
    confetti->Stop();
    confetti->Play();
    AudioManager::Instance().PlayAudioClip("WordComplete");
}

void ShopView::OnRVCompleted(bool rewarded) {
    if (rewarded) shop->IncreaseRvWatchedCount();
}

void ShopView::OnRVInShopCompleted(bool rewarded) {
    if (!rewarded || !shop->Page()) return;
    // The balance is set before `PlayCollect`, since that may collect at once. `ForceSet` puts it
    // at 1 whatever it was.
    if (ICollectible* token = collectibleViewModel->FindWithConfigId(shop->Page()->CurrencyId())) token->ForceSet(1);
    shop->IncreaseRvWatchedCount();
    PlayCollect();
}

}  // namespace hh
