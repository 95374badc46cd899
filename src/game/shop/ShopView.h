#pragma once

#include "engine/core/Curve.h"
#include "game/shop/KTRWrapper.h"
#include "packages/structure/CanvasView.h"

namespace hh {

class ButtonHub;
class Image;
class ModelPreview;
class ParticleSystem;
class ScrollRectSwipe;
class SubTagView;
class TagView;
class Text;

/// The pace of the roulette.
struct ShopPurchaseData {
    static ShopPurchaseData Load();

    /// The seconds between highlights, over the roulette's time from 0 to 1.
    Curve tickRateCurve;
    float duration = 0;
};

/// The skin shop's screen. There is one, which outlives scene loads, and it shows while the shop has a category.
class ShopView : public CanvasView, public IShopScreen {
public:
    /// Its content carries the `TagView`.
    Ref<ScrollRectSwipe> scrollRect;
    Ref<Text> title;
    Ref<ParticleSystem> confetti;
    Ref<ButtonHub> buttonHub;
    /// Either may be missing.
    Ref<ModelPreview> preview3D;
    Ref<Image> preview2D;
    /// What lies behind the screen and does not fade with it. It is active while the screen is.
    Ref<SceneObject> background;
    ShopPurchaseData shopPurchaseData;

    /// Spins the roulette, which ends in `Collect`. On a complete page, turns to one that is not.
    void PlayCollect();
    /// Has the page's next skin paid for, and presents it. Unpaid, it gives nothing.
    void Collect();
    void EnableInteractivity(bool interactive);
    /// Takes back every skin.
    void Reset();
    /// For a video that pays for itself, and for one that pays for the page's next skin.
    void OnRVCompleted(bool rewarded);
    void OnRVInShopCompleted(bool rewarded);

    void JumpToFirstPage() override;
    void ShowCollected(ICollectible& skin) override;
    void SetVisibility(bool isVisible) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnInitialization(FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void OnCategoryChanged(const Category* previous, const Category* current);
    void OnPageChanged(int index);
    void RefreshButtonHub(const Category& page);
    void OnCollectibleSelect(ICollectible& skin);
    /// Marks and previews the skin in use, without announcing it as the player's choice.
    void ShowUsedSkin();
    void Preview(const ICollectible& skin);
    void OnRouletteTick();
    void OnRouletteStop();

    Ref<Shop> shop;
    Ref<CollectibleViewModel> collectibleViewModel;
    Ref<TagView> tagView;
    Ref<SubTagView> subTagView;
    Timer effectTimer;
};

/// The translated name of a label; empty if there is none.
std::string LabelName(int labelId);

}  // namespace hh
