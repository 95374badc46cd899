#pragma once

#include <string_view>

#include "game/base/PoolItem.h"
#include "game/progress/CoinDetails.h"
#include "packages/structure/View.h"

namespace hh {

class CollectibleViewModel;
class Image;
class ParticleSystem;
class Text;

/// A panel that pays coins out in view, and offers to multiply them for a rewarded video.
class UICoinsPanel : public View, public IResetToDefaults {
public:
    Ref<Text> ScoreText;
    Ref<Text> CoinsText;
    /// Where the coins fly to.
    Ref<SceneObject> VCUI;
    Ref<ParticleSystem> CoinsBurstFX;
    Ref<SceneObject> RVObj;
    Ref<Text> RVMsg;
    Ref<Image> RVFiller;

    /// Pays after a moment, and then offers the video if `showRV` and the details allow it.
    virtual void Init(const CoinDetails& cd, bool showRV);
    /// Does nothing unless the offer is open.
    void OnRVClick();
    /// Opens the offer if the details allow it and it has not been taken up.
    void ShowCoinRewardedVideoButton();
    void ResetToDefaults() override;

protected:
    /// `trackingId` is the video's placement tag, a literal.
    explicit UICoinsPanel(std::string_view trackingId) : m_TrackingID(trackingId) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnInitialization(FabricRetailer& retailer) override;
    void OnViewModelAdded(FabricRetailer& retailer, IViewModel& viewModel) override;
    void OnViewModelsReady() override { SetVisibility(true); }
    /// The video's coins have all been flown in.
    virtual void OnRVComplete() {}

    /// Stores the details, shows the two lines and hides the offer.
    void Present(const CoinDetails& cd);
    /// Pays the coins without the video, once.
    void PayOut();
    Routine ProcessCoinsCollect(float initDelay, Action onComplete);
    bool CanShowRV() const { return _cd.canShowRV; }
    std::string_view TrackingID() const { return m_TrackingID; }

private:
    void ShowRewardedVideoOption();
    void OnVideoEnded(bool watched);

    CoinDetails _cd;
    std::string_view m_TrackingID;
    Ref<CollectibleViewModel> m_CollectibleViewModel;
    bool m_IsVideoUsed = false;
};

}  // namespace hh
