/*
 * Passes the Qel SDK's interstitial and rewarded video events on to the mediation layer's
 * listeners, and arranges the next load whenever one fails or an ad is closed. Initialize sets the
 * SDK up; InitializeInterstitial and InitializeRewardedVideo then subscribe the handlers and start
 * a backoff, whose callback does the actual load. A load ends in a loaded event, which stores the
 * ad's details for the getters, or in a failed one, which starts the backoff again. Interstitials
 * may serve two listeners, so a flag set at each show decides which of them hears about the click,
 * the impression and the dismissal.
 */
#include "publisher/qel/QelAdsAdapter.h"

#include "publisher/qel/QelSdk.h"
#include "publisher/qel/QelSdkCallbacks.h"
#include "publisher/qel/QelSdkInitializer.h"
#include "publisher/sdk/LogCategory.h"

namespace hh {
namespace {

using QelSdkCallbacks::Interstitial;
using QelSdkCallbacks::Rewarded;

void LogInfo(std::string_view text) { sdk::kAdsLog.Info(QelAdsAdapter::TAG, text); }

// The SDK's ad data names no network, so a fixed name is filled in. Before the first load the
// stored ad is still empty, which gives an empty id and a revenue of 0.
sdk::AdInfo ToAdInfo(const QelAdInfo& ad) { return {ad.Id, "TAMBER_BIDDING", ad.Revenue, ad.CreativeId}; }

}  // namespace

// Both backoffs call back into this object through a captured this, so the adapter must outlive
// them and stay at one address.
QelAdsAdapter::QelAdsAdapter(const sdk::AdListeners& listeners)
    : m_Listeners(listeners),
      _interstitialLoadingBackoff("QelAdsAdapter: LoadInterstitial", [this] { LoadInterstitial(); }),
      _rewardedLoadingBackoff("QelAdsAdapter: LoadRewardedAd", [this] { LoadRewardedVideo(); }) {}

QelAdsAdapter::~QelAdsAdapter() {
    // The subscribed handlers hold a bare this, so no subscription may outlive the adapter.
    QelSdkCallbacks::OnSdkInitialized.Unsubscribe(this);
    Interstitial.Unsubscribe(this);
    Rewarded.Unsubscribe(this);
}

void QelAdsAdapter::Initialize(bool consent, bool isCcpaApplicable, Action sdkInitialized) {
    _sdkInitializationCallback = std::move(sdkInitialized);
    // The callback and the subscription are both in place before SetupSdk, so a start that
    // finishes at once is not missed.
    Listen(QelSdkCallbacks::OnSdkInitialized, &QelAdsAdapter::OnSdkInitialized, "OnSdkInitialized");
    QelSdkInitializer::SetupSdk(QelSdkInitializationMode::Standalone, consent, isCcpaApplicable);
}

bool QelAdsAdapter::IsSdkInitialized() const { return QelSdk::IsInitialized(); }

void QelAdsAdapter::SetConsent(bool consent, bool isCcpaApplicable) {
    QelSdkInitializer::ApplyConsent(consent, isCcpaApplicable);
}

void QelAdsAdapter::OnSdkInitialized(bool /*success*/) {
    // Only the first event gets past this, so a repeated one does not run the callback again.
    if (std::exchange(_sdkInitialized, true)) return;
    LogInfo("Qel Sdk is initialized");
    if (_sdkInitializationCallback) _sdkInitializationCallback();
    QelSdkCallbacks::OnSdkInitialized.Unsubscribe(this);
}

void QelAdsAdapter::InitializeInterstitial() {
    // The guard keeps a second call from adding a second set of handlers. The backoff's start and
    // OnInitialized lie outside it and happen on every call.
    if (!std::exchange(_interstitialInitialized, true)) {
        Listen(Interstitial.OnAdImpression, &QelAdsAdapter::OnInterstitialImpression, "OnInterstitialImpression");
        Listen(Interstitial.OnAdLoaded, &QelAdsAdapter::OnInterstitialLoaded, "OnInterstitialLoaded");
        Listen(Interstitial.OnAdLoadFailed, &QelAdsAdapter::OnInterstitialFailed, "OnInterstitialFailed");
        Listen(Interstitial.OnAdHidden, &QelAdsAdapter::OnInterstitialDismissed, "OnInterstitialDismissed");
        Listen(Interstitial.OnAdClicked, &QelAdsAdapter::OnInterstitialClicked, "OnInterstitialClicked");
    }
    _interstitialLoadingBackoff.Start();
    TellInterstitials(&sdk::IAdListener::OnInitialized);
}

void QelAdsAdapter::LoadInterstitial() {
    TellInterstitials(&sdk::IAdListener::OnLoadStarted);
    OnInterstitialLoadAttempt.Raise();
    QelSdk::LoadInterstitial();
}

bool QelAdsAdapter::ShowInterstitial(bool isInterstitialShownInsteadOfRewarded) {
    // Stored before the SDK call, because the events of this show read the flag to pick their
    // listener, the impression even on another thread.
    _isInterstitialShownInsteadOfRewarded = isInterstitialShownInsteadOfRewarded;
    QelSdk::ShowInterstitial();
    return true;
}

sdk::AdInfo QelAdsAdapter::GetInterstitialInfo() const { return ToAdInfo(_interstitialAdInfo); }

// Load events concern both listeners, since the one loaded interstitial can be shown for either.
void QelAdsAdapter::TellInterstitials(void (sdk::IAdListener::*message)()) {
    (m_Listeners.interstitial.*message)();
    if (m_Listeners.rewardedInterstitial) (m_Listeners.rewardedInterstitial->*message)();
}

sdk::IAdListener& QelAdsAdapter::ShownInterstitial() const {
    // With the flag true but no rewarded interstitial listener, the plain listener gets the event,
    // and its OnDismissed still receives true.
    const bool isRewarded = _isInterstitialShownInsteadOfRewarded && m_Listeners.rewardedInterstitial;
    return isRewarded ? *m_Listeners.rewardedInterstitial : m_Listeners.interstitial;
}

void QelAdsAdapter::OnInterstitialLoaded(const QelAdInfo& ad) {
    LogInfo("OnInterstitialLoadedEvent - " + ad.ToString());
    // Stored before the listeners are told, so one that calls GetInterstitialInfo from OnLoaded
    // gets this ad.
    _interstitialAdInfo = ad;
    TellInterstitials(&sdk::IAdListener::OnLoaded);
}

void QelAdsAdapter::OnInterstitialFailed(const QelErrorInfo& error) {
    LogInfo("OnInterstitialFailedEvent - " + error.ToString());
    TellInterstitials(&sdk::IAdListener::OnLoadFailed);
    _interstitialLoadingBackoff.Start();
}

void QelAdsAdapter::OnInterstitialClicked(const QelAdInfo& ad) {
    LogInfo("OnInterstitialClicked - " + ad.ToString());
    ShownInterstitial().OnClicked();
}

void QelAdsAdapter::OnInterstitialDismissed(const QelAdInfo& ad) {
    LogInfo("OnInterstitialDismissedEvent  - " + ad.ToString());
    // One that was shown in place of a video has earned the video's reward.
    ShownInterstitial().OnDismissed(_isInterstitialShownInsteadOfRewarded);
    _interstitialLoadingBackoff.Restart();
}

void QelAdsAdapter::OnInterstitialImpression(const QelAdInfo& /*ad*/) {
    ShownInterstitial().OnImpression(GetMediationType());
}

void QelAdsAdapter::InitializeRewardedVideo() {
    if (!std::exchange(_rewardedVideoInitialized, true)) {
        Listen(Rewarded.OnAdLoaded, &QelAdsAdapter::OnRewardedAdLoaded, "OnRewardedAdLoaded");
        Listen(Rewarded.OnAdLoadFailed, &QelAdsAdapter::OnRewardedAdFailed, "OnRewardedAdFailed");
        Listen(Rewarded.OnAdImpression, &QelAdsAdapter::OnRewardedAdImpression, "OnRewardedAdImpression");
        Listen(Rewarded.OnAdHidden, &QelAdsAdapter::OnRewardedAdDismissed, "OnRewardedAdDismissed");
        Listen(Rewarded.OnAdClicked, &QelAdsAdapter::OnRewardedAdClicked, "OnRewardedAdClicked");
    }
    _rewardedLoadingBackoff.Start();
    m_Listeners.rewardedVideo.OnInitialized();
}

void QelAdsAdapter::LoadRewardedVideo() {
    m_Listeners.rewardedVideo.OnLoadStarted();
    OnRewardedVideoLoadAttempt.Raise();
    QelSdk::LoadRewardedAd();
}

bool QelAdsAdapter::ShowRewardedVideo() {
    QelSdk::ShowRewardedAd();
    return true;
}

sdk::AdInfo QelAdsAdapter::GetRewardedVideoInfo() const { return ToAdInfo(_rewardedAdInfo); }

void QelAdsAdapter::OnRewardedAdLoaded(const QelAdInfo& ad) {
    LogInfo("OnRewardedAdLoadedEvent - " + ad.ToString());
    _rewardedAdInfo = ad;
    m_Listeners.rewardedVideo.OnLoaded();
}

void QelAdsAdapter::OnRewardedAdFailed(const QelErrorInfo& error) {
    LogInfo("OnRewardedAdFailedEvent - " + error.ToString());
    m_Listeners.rewardedVideo.OnLoadFailed();
    _rewardedLoadingBackoff.Start();
}

void QelAdsAdapter::OnRewardedAdClicked(const QelAdInfo& ad) {
    LogInfo("OnRewardedAdClickedEvent - " + ad.ToString());
    m_Listeners.rewardedVideo.OnClicked();
}

// The reward comes from the event itself here, whereas an interstitial's follows from what it was
// shown for.
void QelAdsAdapter::OnRewardedAdDismissed(bool rewardUser, const QelAdInfo& ad) {
    LogInfo(fmt::format("OnRewardedAdDismissedEvent - {} - {}", rewardUser, ad.ToString()));
    m_Listeners.rewardedVideo.OnDismissed(rewardUser);
    _rewardedLoadingBackoff.Restart();
}

void QelAdsAdapter::OnRewardedAdImpression(const QelAdInfo& /*ad*/) {
    m_Listeners.rewardedVideo.OnImpression(GetMediationType());
}

}  // namespace hh
