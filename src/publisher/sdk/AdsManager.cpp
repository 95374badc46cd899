/*
 * Decides when an ad may be shown and passes permitted requests to the adapter or to one of two
 * `FullScreenAd` objects. `Start` takes the adapter, whose callback leads to `OnAdapterReady`, and
 * that prepares both formats and releases a waiting banner. A refused full-screen request
 * completes at once with false.
 */
#include "publisher/sdk/AdsManager.h"

#include <utility>

#include "engine/core/Time.h"
#include "publisher/sdk/AnalyticsStorage.h"
#include "publisher/sdk/Privacy.h"

namespace hh::sdk {
namespace {

constexpr StoredCount kGamesPlayed{"corvane_ads_games_played"};

}  // namespace

void AdsManager::Start(std::unique_ptr<MediationAdapter> adapter, bool consent) {
    m_Adapter = std::move(adapter);
    // Both ads borrow the adapter that `m_Adapter` owns. This is set before `Initialize`, whose
    // callback uses it.
    m_Interstitial.adapter = m_RewardedVideo.adapter = m_Adapter.get();
    m_Adapter->Initialize(consent, Privacy::kIsCcpaApplicable, [this] { OnAdapterReady(); });
}

void AdsManager::SetConsent(bool consent) {
    if (m_Adapter) m_Adapter->SetConsent(consent, Privacy::kIsCcpaApplicable);
}

void AdsManager::Update() {
    m_Interstitial.Update();
    m_RewardedVideo.Update();
}

void AdsManager::OnGamePlayed() { kGamesPlayed.Increase(); }

void AdsManager::ShowBanner(std::function<void(float)> onDisplayed) {
    if (m_IsAdapterReady) {
        Guarded([&] { m_Adapter->ShowBanner(onDisplayed); });
    } else {
        // Holds one request, so a newer one replaces it.
        m_WaitingBanner = std::move(onDisplayed);
    }
}

void AdsManager::ShowInterstitial(Corvane::Completion onComplete, bool ignoreConditions, std::string_view tag) {
    if (!ignoreConditions && !IsInterstitialDue()) return onComplete(false);
    Show(m_Interstitial, std::move(onComplete), tag);
}

void AdsManager::ShowRewardedVideo(Corvane::Completion onComplete, std::string_view tag) {
    Show(m_RewardedVideo, std::move(onComplete), tag);
}

void AdsManager::OnAdapterReady() {
    // Must precede the `ShowBanner` call below, which would otherwise store the request again.
    m_IsAdapterReady = true;
    m_Adapter->InitializeInterstitial();
    m_Adapter->InitializeRewardedVideo();
    if (m_WaitingBanner) ShowBanner(std::exchange(m_WaitingBanner, {}));
}

bool AdsManager::IsInterstitialDue() const {
    // An empty optional compares below any time, so this is the later closing, or empty if neither
    // ad has closed. After closings at 100 and 130 seconds, an interstitial is due from 190.
    const std::optional<double> lastAd = std::max(m_Interstitial.LastClosedAt(), m_RewardedVideo.LastClosedAt());
    return kGamesPlayed.Value() >= kGamesWithoutInterstitials &&
           (!lastAd || Time::UnscaledNow() - *lastAd >= kInterstitialInterval);
}

void AdsManager::Show(FullScreenAd& ad, Corvane::Completion onComplete, std::string_view tag) {
    if (!ad.IsAvailable() || m_Interstitial.IsShowing() || m_RewardedVideo.IsShowing()) return onComplete(false);
    ad.Show(std::move(onComplete), tag);
}

}  // namespace hh::sdk
