/*
 * Offers the game one set of free functions over the publisher SDK's start-up, analytics, crash
 * reports, ads and privacy dialog. Most calls are forwarded directly to the matching part of the
 * SDK. Callbacks are first tied to an owner and guarded, so a late answer cannot reach a dead
 * object. The game should wait for the initialisation event before it reports a started level.
 */
#include "publisher/Corvane.h"

#include "publisher/sdk/AdsManager.h"
#include "publisher/sdk/Analytics.h"
#include "publisher/sdk/CorvaneBehaviour.h"
#include "publisher/sdk/CrashReporter.h"
#include "publisher/sdk/LogCategory.h"
#include "publisher/sdk/Privacy.h"

namespace hh::Corvane {
namespace {

using sdk::CorvaneBehaviour;

constexpr std::string_view kTag = "Corvane";

/// Stands in for the owner of a subscription that has none.
AppScoped<Owner> g_NoOwner;

// With a null owner the callback depends on the life of `g_NoOwner` rather than on any object of
// the caller's.
const Owner* OwnerOrNone(const Owner* owner) { return owner ? owner : &*g_NoOwner; }

/// A callback that is never empty, never throws, and does nothing once its owner has died.
template <class... Args>
std::function<void(Args...)> Owned(const Owner* owner, std::function<void(Args...)> callback) {
    // The handle is taken now but tested at each call, so the owner may die while the request is
    // pending. Keeping a handle instead of the raw pointer means that the test never touches a
    // dead owner.
    return [life = OwnerOrNone(owner)->GetHandle(), callback = std::move(callback)](Args... args) {
        if (callback && life.IsAlive()) Guarded(callback, args...);
    };
}

}  // namespace

void Start(const PublisherOptions& options) { CorvaneBehaviour::Create(options); }

void SubscribeOnInitFinishedEvent(const Owner* owner,
                                  std::function<void(const CorvaneInitCallbackResult&)> onInitFinished) {
    CorvaneBehaviour::WhenInitFinished(Owned(owner, std::move(onInitFinished)));
}

std::string GetPlayerCohortName() {
    // An empty name means that there is no cohort to report, and callers get "Default" instead.
    const std::string& name = CorvaneBehaviour::MainCohortName();
    return name.empty() ? "Default" : name;
}

void OnGameStarted(std::string_view levelNumber, const EventProperties& eventProperties,
                   const EventProperties& eventContextProperties) {
    const sdk::GameStartedParameters game{std::string(levelNumber), eventProperties, eventContextProperties};
    // Being early is only logged; both reports below are still made.
    if (!CorvaneBehaviour::IsInitFinished()) {
        sdk::kMainLog.Error(kTag,
                            "OnGameStarted is called too early. Please subscribe to "
                            "Corvane.SubscribeOnInitFinishedEvent and wait until the Corvane is initialized.");
    }
    sdk::CrashReporter::OnLevelStarted(game);
    sdk::Analytics::OnGameStarted(game);
}

void OnGameFinished(bool levelComplete, float score, std::string_view levelNumber,
                    const EventProperties& eventProperties, const EventProperties& eventContextProperties) {
    const sdk::GameFinishedParameters game{std::string(levelNumber), levelComplete, score, eventProperties,
                                           eventContextProperties};
    sdk::CrashReporter::OnLevelFinished(game);
    sdk::Analytics::OnGameFinished(game);
    // Runs for lost levels as well as completed ones, since `levelComplete` is not consulted.
    CorvaneBehaviour::Ads().OnGamePlayed();
}

void OnGameInteractable() { sdk::Analytics::OnGameInteractable(); }

void TrackCustomEvent(std::string_view eventName, const EventProperties& eventProperties, std::string_view type,
                      const std::vector<AnalyticsProvider>& analyticsProviders,
                      const EventProperties& eventContextProperties) {
    sdk::Analytics::Track(
        {std::string(eventName), eventProperties, eventContextProperties, std::string(type), analyticsProviders});
}

void ShowBanner(const Owner* owner, std::function<void(float)> onBannerDisplayed) {
    // The wrapper accepts an empty callback, so callers may leave it out and the ads code can
    // still call what it receives.
    CorvaneBehaviour::Ads().ShowBanner(Owned(owner, std::move(onBannerDisplayed)));
}

void ShowInterstitial(const Owner* owner, Completion onComplete, bool ignoreConditions,
                      std::string_view interstitialType) {
    CorvaneBehaviour::Ads().ShowInterstitial(Owned(owner, std::move(onComplete)), ignoreConditions, interstitialType);
}

bool IsRewardedVideoAvailable(bool showLogs) {
    const bool isAvailable = CorvaneBehaviour::Ads().IsRewardedVideoAvailable();
    // The flag affects only the log; the answer is the same either way.
    if (showLogs) sdk::kAdsLog.Info(kTag, fmt::format("Rewarded video available: {}", isAvailable));
    return isAvailable;
}

void SubscribeOnRewardedVideoLoaded(const Owner* owner, Completion onRewardedVideoLoadComplete, bool showLogs) {
    // The callback is not wrapped by `Owned` here, so an empty one has to be turned away before it
    // is subscribed.
    if (!onRewardedVideoLoadComplete) return;
    // The event gets the owner itself, which is what lets `UnSubscribeOnRewardedVideoLoaded` find
    // the subscription again.
    CorvaneBehaviour::Ads().RewardedVideoAvailabilityChanged().Subscribe(OwnerOrNone(owner),
                                                                         onRewardedVideoLoadComplete);
    // Reports the present state at once, so a subscriber that comes after a video has loaded need
    // not wait for the next change. The callback therefore runs for the first time before this
    // function returns.
    Guarded(onRewardedVideoLoadComplete, IsRewardedVideoAvailable(showLogs));
}

void UnSubscribeOnRewardedVideoLoaded(const Owner* owner) {
    // Null has to map to the same `g_NoOwner` as on subscribing. Callers without an owner share
    // it, so they are not told apart here.
    CorvaneBehaviour::Ads().RewardedVideoAvailabilityChanged().Unsubscribe(OwnerOrNone(owner));
}

void ShowRewardedVideo(const Owner* owner, Completion onComplete, std::string_view rewardedType) {
    CorvaneBehaviour::Ads().ShowRewardedVideo(Owned(owner, std::move(onComplete)), rewardedType);
}

void ShowGDPRSettings(const Owner* owner, Action onSettingsClosed) {
    // The outer guard covers the opening of the dialog, while the one inside `Owned` covers the
    // later callback.
    Guarded(sdk::Privacy::Ask, Owned(owner, std::move(onSettingsClosed)));
}

void RequestGdprApplicability(const Completion& callback) {
    // Answers before returning, and with true in every case.
    if (callback) Guarded(callback, true);
}

void ShowGDPRBanner() {}

}  // namespace hh::Corvane
