/*
 * Takes the SDK from `Create` to a finished initialisation and then drives its modules each frame.
 * `Create` stores the options and builds an object that survives scene loads; its first frame
 * replays the stored consent answer or asks for one. The first answer to reach `OnConsent` starts
 * the ads and ends in `FinishInit`, which publishes the result and releases the waiting callbacks.
 * The static operations and the component share one application-scoped `State`.
 */
#include "publisher/sdk/CorvaneBehaviour.h"

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "publisher/qel/QelAdsAdapter.h"
#include "publisher/sdk/AdsManager.h"
#include "publisher/sdk/Analytics.h"
#include "publisher/sdk/MainThreadExecutor.h"
#include "publisher/sdk/Privacy.h"
#include "publisher/standins/AdPluginStandIn.h"
#include "publisher/standins/DeviceInfoStandIn.h"
#include "publisher/standins/LocalMediation.h"

namespace hh::sdk {
namespace {

struct State {
    PublisherOptions options;
    AdsManager ads;
    std::optional<CorvaneInitCallbackResult> initResult;
    std::vector<CorvaneBehaviour::InitCallback> waiting;
};

AppScoped<State> g_State;

/// The region of the device's locale, or empty.
std::string CountryCode() {
    // "en_US" gives "US", while a plain "en" has no separator and gives an empty string.
    const std::string locale = Application::GetHost().Locale();
    const std::size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
}

std::unique_ptr<MediationAdapter> MakeAdapter(bool consent) {
    if (!consent) return std::make_unique<QelAdsAdapter>(g_State->ads.Listeners());
    return std::make_unique<LocalMediation>(g_State->ads.Listeners(), g_State->options.adsFill);
}

}  // namespace

void CorvaneBehaviour::Create(const PublisherOptions& options) {
    g_State->options = options;
    Analytics::BeginSession();
    SceneObject& object = SceneObject::Create("Corvane");
    object.KeepAcrossScenes();
    object.Add<MainThreadExecutor>();
    // Registers the instance on which each `ExpBackoff` runs its waits, so it has to exist before
    // the first delayed attempt.
    object.Add<ExponentialBackoff>();
    object.Add<CorvaneBehaviour>();

    object.Add<AdPluginStandIn>(options.adsFill);
    RegisterDeviceInfoStandIn();
}

const std::string& CorvaneBehaviour::MainCohortName() { return g_State->options.cohort; }

AdsManager& CorvaneBehaviour::Ads() { return g_State->ads; }

bool CorvaneBehaviour::IsInitFinished() { return g_State->initResult.has_value(); }

void CorvaneBehaviour::WhenInitFinished(InitCallback callback) {
    if (g_State->initResult) return callback(*g_State->initResult);
    g_State->waiting.push_back(std::move(callback));
}

// Not earlier, since the dialog's words need the localisation that the first scene brings.
void CorvaneBehaviour::OnFirstFrame() {
    // Subscribed even when an answer is already stored, since the player may change it later in
    // the launch.
    Privacy::onAnswered.Subscribe(this, &CorvaneBehaviour::OnConsent);
    if (const std::optional<bool> answer = Privacy::Answer()) {
        OnConsent(*answer);
    } else {
        Privacy::Ask({});
    }
}

void CorvaneBehaviour::OnUpdate() {
    Analytics::OnFrame(Time::UnscaledDelta());
    Ads().Update();
}

// The adapter is chosen once in a launch; a later answer is passed on to it.
void CorvaneBehaviour::OnConsent(bool consent) {
    // Comes first, so that the attribution set below and the start of the ads find the analytics
    // already knowing the answer.
    Analytics::SetConsent(consent);
    // An empty `initResult` marks the first answer of the launch; once it is set, a new answer
    // changes neither the adapter nor the published result.
    if (IsInitFinished()) return Ads().SetConsent(consent);
    Guarded([consent] { Ads().Start(MakeAdapter(consent), consent); });
    // With no attribution partner, every installation is one that no campaign brought.
    if (consent) Analytics::SetAttribution({.network = "Organic"});
    FinishInit(consent);
}

void CorvaneBehaviour::FinishInit(bool consent) {
    g_State->initResult = {.AdsConsentGranted = consent,
                           .AnalyticsConsentGranted = consent,
                           .IsAnalyticsEnforcementEnabled = true,
                           .CountryCode = CountryCode()};
    // The result is set and the list emptied before the callbacks run. One that calls
    // `WhenInitFinished` again is therefore answered at once, instead of growing the vector during
    // the loop.
    for (const InitCallback& callback : std::exchange(g_State->waiting, {})) callback(*g_State->initResult);
}

}  // namespace hh::sdk
