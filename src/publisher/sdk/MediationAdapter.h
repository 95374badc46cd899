#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

namespace hh::sdk {

struct AdInfo {
    std::string id;
    std::string networkName;
    std::optional<double> revenue;
    std::string creativeId;
};

/// The ads manager's object for one kind of full-screen ad, as an adapter sees it.
class IAdListener {
public:
    virtual ~IAdListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnLoadStarted() = 0;
    virtual void OnLoaded() = 0;
    virtual void OnLoadFailed() = 0;
    /// The ad is on the screen. The only call that may come from another thread.
    virtual void OnImpression(int mediationType) = 0;
    virtual void OnReviewed(const std::string& creativeId) = 0;
    virtual void OnClicked() = 0;
    virtual void OnDismissed(bool rewardUser) = 0;
};

/// They outlive the adapter.
struct AdListeners {
    IAdListener& interstitial;
    IAdListener& rewardedVideo;
    /// For an ads manager that shows interstitials in place of missing videos.
    IAdListener* rewardedInterstitial = nullptr;
};

/// A source of ads. Once a format is initialised, the adapter keeps an ad of it loaded.
class MediationAdapter : public Owner {
public:
    using AdUnitKeys = std::map<std::string, std::string>;

    virtual int GetMediationType() const = 0;
    virtual void Initialize(bool consent, bool isCcpaApplicable, Action sdkInitialized) = 0;
    void Initialize(const AdUnitKeys& /*keys*/, bool consent, bool isCcpaApplicable, bool /*isTestMode*/,
                    Action sdkInitialized) {
        Initialize(consent, isCcpaApplicable, std::move(sdkInitialized));
    }
    virtual bool IsSdkInitialized() const = 0;
    virtual void SetConsent(bool consent, bool isCcpaApplicable) = 0;

    virtual void InitializeInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
    /// Whether the show has started, which is no promise that an ad appears.
    virtual bool ShowInterstitial(bool isInterstitialShownInsteadOfRewarded) = 0;
    virtual AdInfo GetInterstitialInfo() const = 0;
    AdInfo GetInterstitialImpressionInfo() const { return GetInterstitialInfo(); }

    virtual void InitializeRewardedVideo() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool ShowRewardedVideo() = 0;
    virtual AdInfo GetRewardedVideoInfo() const = 0;
    AdInfo GetRewardedVideoImpressionInfo() const { return GetRewardedVideoInfo(); }

    // What an adapter need not offer.

    /// Calls back, with the height in canvas units, only if a banner is displayed.
    virtual void ShowBanner(const std::function<void(float)>& /*onDisplayed*/) {}
    virtual void ShowAppOpen() {}
    virtual void ShowMediumRectangle() {}
    virtual void ShowNativeAd() {}
    virtual AdInfo GetBannerInfo() const { return {}; }
    virtual AdInfo GetAppOpenInfo() const { return {}; }
    virtual AdInfo GetMediumRectangleInfo() const { return {}; }
    virtual AdInfo GetNativeAdInfo() const { return {}; }
    virtual std::string_view GetAdQualitySdkName() const { return "None"; }
    virtual std::string_view GetAdQualitySdkStatus() const { return "None"; }
    virtual void ShowDebugger() {}
    virtual void SetMuted(bool /*muted*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void SetUserId(std::string_view /*userId*/) {}
};

}  // namespace hh::sdk
