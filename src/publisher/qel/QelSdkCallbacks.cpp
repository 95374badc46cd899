/*
 * Turns an event text from the plug-in into calls of the handlers subscribed to that event.
 * `ForwardEvent` decodes the text, deals with the start-up event itself and offers other names to
 * the two ad formats in turn. `InvokeEvent` then runs the handlers on the calling thread or queues
 * them for the main thread.
 */
#include "publisher/qel/QelSdkCallbacks.h"

#include <fmt/core.h>

#include "publisher/qel/QelEventExecutor.h"
#include "publisher/qel/QelLogger.h"

namespace hh::QelSdkCallbacks {
namespace {

// A threshold for a warning, not a limit: with six handlers the warning is logged and all six are
// still called.
constexpr std::size_t kMaxSubscribers = 5;

enum class Delivery { Queued, AtOnce };

template <class Entry>
bool CanInvokeEvent(const std::vector<Entry>& handlers) {
    if (handlers.size() > kMaxSubscribers) {
        QelLogger::LogWarning(
            fmt::format("Event {} has too many subscribers (>{})", handlers.back().name, kMaxSubscribers));
    }
    return !handlers.empty();
}

// Used for events with two payload values, which here means the closing of a rewarded ad.
void LogParameters(std::string_view name, bool rewardUser, const QelAdInfo& ad) {
    QelLogger::LogDebug(fmt::format("Invoking event: {}. Params: {}, {}", name, rewardUser, ad.ToString()));
}

// Catches around a single handler, so one that throws is logged and the next still runs.
void RunAtOnce(std::string_view name, const Action& call) {
    try {
        call();
    } catch (const std::exception& error) {
        QelLogger::LogError(fmt::format("Error in event: {}, {}", name, error.what()));
    }
}

template <class Event, class... Payload>
void InvokeEvent(Event& event, std::string_view name, Delivery delivery, const Payload&... payload) {
    // A copy of the list, so handlers that subscribe or unsubscribe meanwhile do not disturb the
    // loop.
    const auto handlers = event.Handlers();
    if (!CanInvokeEvent(handlers)) return;
    if constexpr (sizeof...(payload) == 2) LogParameters(name, payload...);
    for (const auto& entry : handlers) {
        // Copies the handler and the payload, because a queued call runs after the decoded event
        // is gone.
        const Action call = [handler = entry.handler, payload...] { handler(payload...); };
        if (delivery == Delivery::AtOnce) {
            RunAtOnce(name, call);
        } else {
            QelEventExecutor::ExecuteOnMainThread(call, entry.owner);
        }
    }
}

/// False if the event is not one of that format's.
template <class Events, class... HiddenPayload>
bool ForwardAdEvent(Events& events, std::string_view prefix, const QelEventData& data, const HiddenPayload&... hidden) {
    const std::string_view name = data.ad.Name;
    if (!name.starts_with(prefix)) return false;
    // "OnRewardedAdHiddenEvent" without the prefix "OnRewardedAd" leaves "HiddenEvent", so both
    // formats share the names below.
    const std::string_view kind = name.substr(prefix.size());
    if (kind == "LoadedEvent") {
        InvokeEvent(events.OnAdLoaded, name, Delivery::Queued, data.ad);
    } else if (kind == "LoadFailedEvent") {
        InvokeEvent(events.OnAdLoadFailed, name, Delivery::Queued, data.error);
    } else if (kind == "DisplayedEvent") {
        InvokeEvent(events.OnAdDisplayed, name, Delivery::Queued, data.ad);
    } else if (kind == "ClickedEvent") {
        InvokeEvent(events.OnAdClicked, name, Delivery::Queued, data.ad);
    } else if (kind == "ImpressionEvent") {
        InvokeEvent(events.OnAdImpression, name, Delivery::AtOnce, data.ad);
    } else if (kind == "HiddenEvent") {
        // The caller chooses these values: the ad for an interstitial, the reward flag and the ad
        // for a rewarded one.
        InvokeEvent(events.OnAdHidden, name, Delivery::Queued, hidden...);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ForwardEvent(std::string_view eventPropsStr) {
    const std::optional<QelEventData> data = QelEventData::Decode(eventPropsStr);
    if (!data) return QelLogger::LogError("Failed to forward event due to invalid event data");
    const std::string& name = data->ad.Name;
    if (name.empty()) return QelLogger::LogError("Event name is missing in the forwarded event data");

    if (name == "OnSdkInitializedEvent") {
        InvokeEvent(OnSdkInitialized, name, Delivery::Queued, data->isSuccessfullyInitialized);
    } else if (!ForwardAdEvent(Interstitial, "OnInterstitial", *data, data->ad) &&
               !ForwardAdEvent(Rewarded, "OnRewardedAd", *data, data->rewardUser, data->ad)) {
        // Also reached by a name with a known prefix but an unknown ending.
        QelLogger::LogWarning("Unknown Qel Ads event fired: " + name);
    }
}

}  // namespace hh::QelSdkCallbacks
