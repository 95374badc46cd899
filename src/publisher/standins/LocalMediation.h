/*
 * Declares a mediation adapter in which the calls for interstitials and rewarded videos are short
 * forwards to private methods that take the format. Both kinds of ad thus share one behaviour and
 * differ in the listener that is told and in what `AdCard` makes of the format.
 */
#pragma once

#include "publisher/sdk/AnalyticsEvents.h"
#include "publisher/sdk/MediationAdapter.h"

namespace hh {

class SceneObject;

/// Stands in for an outside mediation layer, with placeholders that load at once or, without fill, never.
class LocalMediation final : public sdk::MediationAdapter {
public:
    static constexpr std::string_view kBannerPath = "Prefabs/Publisher/Banner";
    /// In canvas units.
    static constexpr float kBannerHeight = 150;

    LocalMediation(const sdk::AdListeners& listeners, bool hasFill) : m_Listeners(listeners), m_HasFill(hasFill) {}

    int GetMediationType() const override { return 1; }
    void Initialize(bool consent, bool isCcpaApplicable, Action sdkInitialized) override;
    bool IsSdkInitialized() const override { return m_IsInitialized; }
    void SetConsent(bool consent, bool isCcpaApplicable) override;

    void InitializeInterstitial() override { InitializeFormat(kInterstitial); }
    void LoadInterstitial() override { Load(kInterstitial); }
    // The flag makes no difference: the same card opens either way.
    bool ShowInterstitial(bool /*isInterstitialShownInsteadOfRewarded*/) override { return Show(kInterstitial); }
    sdk::AdInfo GetInterstitialInfo() const override { return InfoOf(kInterstitial); }

    void InitializeRewardedVideo() override { InitializeFormat(kRewardedVideo); }
    void LoadRewardedVideo() override { Load(kRewardedVideo); }
    bool ShowRewardedVideo() override { return Show(kRewardedVideo); }
    sdk::AdInfo GetRewardedVideoInfo() const override { return InfoOf(kRewardedVideo); }

    // Calls back before it returns or, without fill, not at all.
    void ShowBanner(const std::function<void(float)>& onDisplayed) override;

private:
    static constexpr sdk::AdFormat kInterstitial = sdk::AdFormat::Interstitial;
    static constexpr sdk::AdFormat kRewardedVideo = sdk::AdFormat::RewardedVideo;

    static sdk::AdInfo InfoOf(sdk::AdFormat format);
    sdk::IAdListener& ListenerOf(sdk::AdFormat format) const;
    void InitializeFormat(sdk::AdFormat format);
    void Load(sdk::AdFormat format);
    bool Show(sdk::AdFormat format);

    // The copy holds references, which is why the const `ListenerOf` can return a listener that is
    // not const. The listeners themselves must outlive this object.
    sdk::AdListeners m_Listeners;
    // Set at construction only. It decides how each load ends and whether a banner appears.
    bool m_HasFill;
    bool m_IsInitialized = false;
    // Null until the first `ShowBanner` with fill.
    Ref<SceneObject> m_Banner;
};

}  // namespace hh
