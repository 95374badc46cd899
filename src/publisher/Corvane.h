#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "publisher/EventProperties.h"

namespace hh {

struct CorvaneInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;
    std::string CountryCode;
};

/// What the command line decides about the outside world.
struct PublisherOptions {
    std::string cohort;
    /// Off: every ad fails to load.
    bool adsFill = true;
};

/// The game's one door to the publisher's services. Main thread only, and nothing here throws. A callback is dropped if
/// its owner has died by the time it is due.
namespace Corvane {

enum class AnalyticsProvider { TamberAnalytics, GameAnalytics, FirebaseAnalytics, Adjust };

using Completion = std::function<void(bool)>;

/// Starts the services. For the program's wiring, before the first scene.
void Start(const PublisherOptions& options);
/// Calls back at once if that has already happened.
void SubscribeOnInitFinishedEvent(const Owner* owner,
                                  std::function<void(const CorvaneInitCallbackResult&)> onInitFinished);

/// "Default" for a player in no cohort.
std::string GetPlayerCohortName();

/// `levelNumber` has at least five digits.
void OnGameStarted(std::string_view levelNumber, const EventProperties& eventProperties = {},
                   const EventProperties& eventContextProperties = {});
void OnGameFinished(bool levelComplete, float score, std::string_view levelNumber,
                    const EventProperties& eventProperties = {}, const EventProperties& eventContextProperties = {});
void OnGameInteractable();
/// No providers means the default set.
void TrackCustomEvent(std::string_view eventName, const EventProperties& eventProperties = {},
                      std::string_view type = {}, const std::vector<AnalyticsProvider>& analyticsProviders = {},
                      const EventProperties& eventContextProperties = {});

/// Calls back, with the banner's height in canvas units, only if one is displayed.
void ShowBanner(const Owner* owner, std::function<void(float)> onBannerDisplayed);
/// Completes exactly once: at once with false if no ad may or can be shown, otherwise as the ad closes.
void ShowInterstitial(const Owner* owner, Completion onComplete, bool ignoreConditions = false,
                      std::string_view interstitialType = {});

bool IsRewardedVideoAvailable(bool showLogs = false);
/// Calls back at once with the availability, and again whenever it changes.
void SubscribeOnRewardedVideoLoaded(const Owner* owner, Completion onRewardedVideoLoadComplete, bool showLogs = false);
void UnSubscribeOnRewardedVideoLoaded(const Owner* owner);
/// Completes exactly once, with whether to grant the reward.
void ShowRewardedVideo(const Owner* owner, Completion onComplete, std::string_view rewardedType = {});

void ShowGDPRSettings(const Owner* owner = nullptr, Action onSettingsClosed = {});
/// Consent rules always apply.
void RequestGdprApplicability(const Completion& callback);
void ShowGDPRBanner();

}  // namespace Corvane
}  // namespace hh
