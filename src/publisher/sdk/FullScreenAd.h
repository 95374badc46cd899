#pragma once

#include "engine/core/Event.h"
#include "publisher/sdk/AnalyticsEvents.h"
#include "publisher/sdk/MediationAdapter.h"

namespace hh::sdk {

/// The interstitial or the rewarded video: whether one is loaded, the show under way, and their analytics events.
class FullScreenAd final : public IAdListener {
public:
    /// Real seconds after which a show that has not reached the screen counts as failed.
    static constexpr double kAppearanceTimeout = 1;

    explicit FullScreenAd(AdFormat format) : m_Format(format) {}

    Event<bool> onAvailabilityChanged;
    Ref<MediationAdapter> adapter;

    bool IsAvailable() const { return m_IsInitialized && m_IsLoaded; }
    bool IsShowing() const { return m_Show.has_value(); }
    /// Real time; none before the first.
    std::optional<double> LastClosedAt() const { return m_LastClosedAt; }

    /// Only while available and not showing. Completes once: with the reward, or with whether an interstitial appeared.
    void Show(std::function<void(bool)> onComplete, std::string_view tag);
    void Update();

    void OnInitialized() override { SetState(true, m_IsLoaded); }
    void OnLoadStarted() override;
    void OnLoaded() override;
    void OnLoadFailed() override { SetState(m_IsInitialized, false); }
    void OnImpression(int mediationType) override;
    void OnReviewed(const std::string& creativeId) override;
    void OnClicked() override { Report(&AdEvents::onClicked); }
    void OnDismissed(bool rewardUser) override;

private:
    struct Showing {
        std::function<void(bool)> onComplete;
        std::string tag;
        double startedAt = 0;
        bool hasAppeared = false;
    };

    bool IsRewarded() const { return m_Format == AdFormat::RewardedVideo; }
    /// Only with consent, so that the ad history stops growing as soon as that is withdrawn.
    void Report(AdEvents::AdEvent AdEvents::*event) const;
    void SetState(bool isInitialized, bool isLoaded);
    void ReportImpression(int mediationType);
    void GiveUp();
    void Complete(bool result);

    AdFormat m_Format;
    bool m_IsInitialized = false;
    bool m_IsLoaded = false;
    AdEventInfo m_Info;
    std::optional<Showing> m_Show;
    std::optional<double> m_LastClosedAt;
};

}  // namespace hh::sdk
