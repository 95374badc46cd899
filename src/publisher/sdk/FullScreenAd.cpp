/*
 * Follows one ad format from loading to closing. The adapter's callbacks fill `m_Info` and switch
 * the two state flags, whose combined changes are raised as availability. `Show` hands the loaded
 * ad to the adapter, and the show then ends in `Complete`, either through a dismissal or through
 * `GiveUp`.
 */
#include "publisher/sdk/FullScreenAd.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "publisher/sdk/Analytics.h"
#include "publisher/sdk/AnalyticsStorage.h"
#include "publisher/sdk/LogCategory.h"
#include "publisher/sdk/MainThreadExecutor.h"
#include "publisher/sdk/Privacy.h"

namespace hh::sdk {

void FullScreenAd::Show(std::function<void(bool)> onComplete, std::string_view tag) {
    // Set before the adapter is called, so that a callback arriving during that call already finds
    // the show.
    m_Show = {std::move(onComplete), std::string(tag), Time::UnscaledNow()};
    // The show uses up the loaded ad, so availability ends here and returns with the next
    // `OnLoaded`.
    SetState(m_IsInitialized, false);
    bool hasStarted = false;
    Guarded([&] { hasStarted = IsRewarded() ? adapter->ShowRewardedVideo() : adapter->ShowInterstitial(false); });
    if (!hasStarted) GiveUp();
}

void FullScreenAd::Update() {
    // The timeout covers only the wait for the impression; once that has arrived, the ad may stay
    // open for any length of time.
    if (m_Show && !m_Show->hasAppeared && Time::UnscaledNow() - m_Show->startedAt >= kAppearanceTimeout) GiveUp();
}

void FullScreenAd::OnLoadStarted() {
    // Replaces the whole record, so that the price, creative or reward of the previous ad cannot
    // turn up in the events of this one.
    m_Info = {.impressionId = Analytics::NewId()};
    Report(&AdEvents::onLoadRequest);
}

void FullScreenAd::OnLoaded() {
    const AdInfo ad = IsRewarded() ? adapter->GetRewardedVideoInfo() : adapter->GetInterstitialInfo();
    m_Info.networkName = ad.networkName;
    m_Info.creativeId = ad.creativeId;
    m_Info.price = ad.revenue;
    Report(&AdEvents::onLoaded);
    // Comes after the report, because a subscriber may show the ad at once and its events would
    // then precede `onLoaded`.
    SetState(m_IsInitialized, true);
}

void FullScreenAd::OnImpression(int mediationType) {
    // The impression may come from another thread, and `ReportImpression` uses members that have
    // no lock.
    MainThreadExecutor::Execute([this, mediationType] { ReportImpression(mediationType); });
}

void FullScreenAd::OnReviewed(const std::string& creativeId) {
    m_Info.reviewCreativeId = creativeId;
    Report(&AdEvents::onReview);
}

void FullScreenAd::OnDismissed(bool rewardUser) {
    m_LastClosedAt = Time::UnscaledNow();
    // Measured from the call of `Show`, not from the impression: started at 10.0 and closed at
    // 12.5 gives 2500.
    if (m_Show) m_Info.displayMilliseconds = SaturatingCast<int>((*m_LastClosedAt - m_Show->startedAt) * 1000);
    if (IsRewarded()) m_Info.rewarded = rewardUser;
    Report(&AdEvents::onClosed);
    // A dismissed interstitial completes with true whatever `rewardUser` says; a rewarded video
    // passes the reward on.
    Complete(rewardUser || !IsRewarded());
}

void FullScreenAd::Report(AdEvents::AdEvent AdEvents::*event) const {
    AdEvents& events = IsRewarded() ? AnalyticsEvents::rewardedVideo : AnalyticsEvents::interstitial;
    if (Privacy::HasConsent()) (events.*event).Raise(m_Info);
}

void FullScreenAd::SetState(bool isInitialized, bool isLoaded) {
    // Compares before and after, so initialising with nothing loaded raises no event: availability
    // was false and stays false.
    const bool wasAvailable = IsAvailable();
    m_IsInitialized = isInitialized;
    m_IsLoaded = isLoaded;
    if (IsAvailable() != wasAvailable) onAvailabilityChanged.Raise(IsAvailable());
}

void FullScreenAd::ReportImpression(int mediationType) {
    if (m_Show) m_Show->hasAppeared = true;
    (IsRewarded() ? AnalyticsStorage::kRewardedVideosShown : AnalyticsStorage::kInterstitialsShown).Increase();
    Analytics::Track({IsRewarded() ? "rewarded_video_shown" : "interstitial_shown",
                      {{"placement", m_Show ? m_Show->tag : ""}, {"mediation", std::int64_t{mediationType}}}});
    Report(&AdEvents::onShown);
    const AdInfo ad =
        IsRewarded() ? adapter->GetRewardedVideoImpressionInfo() : adapter->GetInterstitialImpressionInfo();
    AnalyticsEvents::onImpressionTracked.Raise({m_Format, ad.revenue});
}

// An adapter loads the next ad when one is dismissed, which will now never happen.
void FullScreenAd::GiveUp() {
    kAdsLog.Warning("AdsManager", "The ad did not appear");
    Complete(false);
    Guarded([this] { IsRewarded() ? adapter->LoadRewardedVideo() : adapter->LoadInterstitial(); });
}

void FullScreenAd::Complete(bool result) {
    // Empties `m_Show` before the callback, which may then start another show. A dismissal that
    // follows `GiveUp` finds nothing left to complete.
    if (const std::optional<Showing> show = std::exchange(m_Show, {})) show->onComplete(result);
}

}  // namespace hh::sdk
