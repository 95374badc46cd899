#pragma once

#include <memory>

#include "publisher/Corvane.h"
#include "publisher/sdk/FullScreenAd.h"

namespace hh::sdk {

/// Serves ads through one adapter, one full-screen ad at a time. Until it is started, no ad is available.
class AdsManager {
public:
    static constexpr int kGamesWithoutInterstitials = 3;
    /// Real seconds from the end of any full-screen ad to the next interstitial.
    static constexpr double kInterstitialInterval = 60;

    /// What to make an adapter with.
    AdListeners Listeners() { return {m_Interstitial, m_RewardedVideo}; }
    void Start(std::unique_ptr<MediationAdapter> adapter, bool consent);
    void SetConsent(bool consent);
    void Update();
    void OnGamePlayed();

    // The callbacks must not be empty.

    /// A request from before the adapter is ready waits for it.
    void ShowBanner(std::function<void(float)> onDisplayed);
    void ShowInterstitial(Corvane::Completion onComplete, bool ignoreConditions, std::string_view tag);
    void ShowRewardedVideo(Corvane::Completion onComplete, std::string_view tag);

    bool IsRewardedVideoAvailable() const { return m_RewardedVideo.IsAvailable(); }
    Event<bool>& RewardedVideoAvailabilityChanged() { return m_RewardedVideo.onAvailabilityChanged; }

private:
    void OnAdapterReady();
    bool IsInterstitialDue() const;
    void Show(FullScreenAd& ad, Corvane::Completion onComplete, std::string_view tag);

    FullScreenAd m_Interstitial{AdFormat::Interstitial};
    FullScreenAd m_RewardedVideo{AdFormat::RewardedVideo};
    std::unique_ptr<MediationAdapter> m_Adapter;
    bool m_IsAdapterReady = false;
    std::function<void(float)> m_WaitingBanner;
};

}  // namespace hh::sdk
