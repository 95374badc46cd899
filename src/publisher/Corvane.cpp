#include "publisher/Corvane.h"

#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"

// No ad source is connected to the facade, so every ad reads as unavailable.
namespace hh::Corvane {
namespace {

AppScoped<PublisherOptions> g_Options;

}  // namespace

void Start(const PublisherOptions& options) { *g_Options = options; }

void SubscribeOnInitFinishedEvent(const Owner*, std::function<void(const CorvaneInitCallbackResult&)> onInitFinished) {
    if (onInitFinished) onInitFinished({});
}

std::string GetPlayerCohortName() { return g_Options->cohort.empty() ? "Default" : g_Options->cohort; }

void OnGameStarted(std::string_view levelNumber, const EventProperties&, const EventProperties&) {
    Log::Info("Game started: {}", levelNumber);
}

void OnGameFinished(bool levelComplete, float score, std::string_view levelNumber, const EventProperties&,
                    const EventProperties&) {
    Log::Info("Game finished: {} {} {}", levelNumber, levelComplete, score);
}

void OnGameInteractable() { Log::Info("Game interactable"); }

void TrackCustomEvent(std::string_view eventName, const EventProperties&, std::string_view,
                      const std::vector<AnalyticsProvider>&, const EventProperties&) {
    Log::Info("Event: {}", eventName);
}

void ShowBanner(const Owner*, std::function<void(float)>) {}

void ShowInterstitial(const Owner*, Completion onComplete, bool, std::string_view) {
    if (onComplete) onComplete(false);
}

bool IsRewardedVideoAvailable(bool) { return false; }

void SubscribeOnRewardedVideoLoaded(const Owner*, Completion onRewardedVideoLoadComplete, bool) {
    if (onRewardedVideoLoadComplete) onRewardedVideoLoadComplete(false);
}

void UnSubscribeOnRewardedVideoLoaded(const Owner*) {}

void ShowRewardedVideo(const Owner*, Completion onComplete, std::string_view) {
    if (onComplete) onComplete(false);
}

void ShowGDPRSettings(const Owner*, Action onSettingsClosed) {
    if (onSettingsClosed) onSettingsClosed();
}

void RequestGdprApplicability(const Completion& callback) {
    if (callback) callback(true);
}

void ShowGDPRBanner() {}

}  // namespace hh::Corvane
