/*
 * Declares the mediation adapter that drives interstitials and rewarded videos through the Qel
 * SDK. The public overrides are the mediation layer's requests, and the private On... methods are
 * the SDK's answers, bound to its events by Listen. Each of the two formats has its own backoff,
 * last loaded ad and subscription flag, so one can fail and retry without touching the other.
 */
#pragma once

#include <atomic>
#include <functional>

#include "engine/core/Event.h"
#include "publisher/qel/QelEventData.h"
#include "publisher/sdk/ExponentialBackoff.h"
#include "publisher/sdk/MediationAdapter.h"

namespace hh {

/// Serves ads from the publisher's own network alone, for a player who has not given consent. It has no banner.
class QelAdsAdapter final : public sdk::MediationAdapter {
public:
    static constexpr std::string_view TAG = "QelAdsAdapter";

    // Raised at every load, retries included, just before the SDK is asked. They are static, so a
    // subscriber needs no adapter instance.
    static inline Event<> OnInterstitialLoadAttempt;
    static inline Event<> OnRewardedVideoLoadAttempt;

    explicit QelAdsAdapter(const sdk::AdListeners& listeners);
    ~QelAdsAdapter() override;

    int GetMediationType() const override { return 3; }
    using MediationAdapter::Initialize;
    void Initialize(bool consent, bool isCcpaApplicable, Action sdkInitialized) override;
    bool IsSdkInitialized() const override;
    void SetConsent(bool consent, bool isCcpaApplicable) override;

    void InitializeInterstitial() override;
    void LoadInterstitial() override;
    bool ShowInterstitial(bool isInterstitialShownInsteadOfRewarded) override;
    sdk::AdInfo GetInterstitialInfo() const override;

    void InitializeRewardedVideo() override;
    void LoadRewardedVideo() override;
    bool ShowRewardedVideo() override;
    sdk::AdInfo GetRewardedVideoInfo() const override;

private:
    template <class Event, class Method>
    void Listen(Event& event, Method method, std::string name) {
        // The adapter itself is the subscription's key, which is what lets the destructor remove
        // its handlers by passing this.
        event.Subscribe(this, std::bind_front(method, this), std::move(name));
    }

    /// The interstitial's listener, and the rewarded interstitial's if there is one.
    void TellInterstitials(void (sdk::IAdListener::*message)());
    /// The listener that the last show was for.
    sdk::IAdListener& ShownInterstitial() const;

    void OnSdkInitialized(bool success);

    void OnInterstitialLoaded(const QelAdInfo& ad);
    void OnInterstitialFailed(const QelErrorInfo& error);
    void OnInterstitialClicked(const QelAdInfo& ad);
    void OnInterstitialDismissed(const QelAdInfo& ad);

    void OnRewardedAdLoaded(const QelAdInfo& ad);
    void OnRewardedAdFailed(const QelErrorInfo& error);
    void OnRewardedAdClicked(const QelAdInfo& ad);
    void OnRewardedAdDismissed(bool rewardUser, const QelAdInfo& ad);

    // On the Java thread.
    void OnInterstitialImpression(const QelAdInfo& ad);
    void OnRewardedAdImpression(const QelAdInfo& ad);

    // Declared before the backoffs, so it is built before them and destroyed after them, and their
    // load callbacks find it alive.
    const sdk::AdListeners m_Listeners;
    sdk::ExponentialBackoff::ExpBackoff _interstitialLoadingBackoff;
    sdk::ExponentialBackoff::ExpBackoff _rewardedLoadingBackoff;
    bool _sdkInitialized = false;
    Action _sdkInitializationCallback;
    // A successful load replaces its format's record, and closing the ad does not clear it, so the
    // getters go on describing the last one loaded.
    QelAdInfo _rewardedAdInfo;
    QelAdInfo _interstitialAdInfo;
    bool _interstitialInitialized = false;
    bool _rewardedVideoInitialized = false;
    // Atomic because ShowInterstitial writes it while the impression handler may read it on the
    // Java thread.
    std::atomic<bool> _isInterstitialShownInsteadOfRewarded = false;
};

}  // namespace hh
