/*
 * Gathers signals about the game and its ads and hands them to the plug-in as one JSON text. With
 * consent, `Initialize` creates two collectors and subscribes them to the analytics events, which
 * update them from then on. `SendSignals` builds the whole JSON anew each time, so a send carries
 * everything gathered so far.
 */
#include "publisher/qel/QelPublisherSignals.h"

#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/BuildInfo.h"
#include "publisher/qel/QelLogger.h"
#include "publisher/qel/QelSdk.h"

namespace hh {
namespace {

constexpr const char* kEngineVersionKey = "engine_version";

}  // namespace

void QelSignalsCollector::Initialize(bool consent, bool /*isCcpaApplicable*/) {
    // The flag flips before the work starts, so an attempt that throws halfway is not repeated.
    if (std::exchange(_isInitialized, true)) return;
    _canCollectSignals = consent;
    try {
        if (consent) {
            // Both collectors must exist before the subscriptions are made, because those keep
            // pointers into the optionals.
            _appSignalsCollector.emplace();
            _adsSignalsCollector.emplace();
            SubscribeToAnalytics();
        }
        // Runs without consent too, and then sends the version alone.
        SendSignals();
    } catch (const std::exception& error) {
        QelLogger::LogError(fmt::format("Qel publisher signals: initialization error: {}", error.what()));
    }
}

void QelSignalsCollector::SendSignals() {
    try {
        QelSdk::SetPublisherSignals(WriteJson(Signals()));
    } catch (const std::exception& error) {
        QelLogger::LogError(fmt::format("Send Publisher Signals error: {}", error.what()));
    }
}

void QelSignalsCollector::SubscribeToAnalytics() {
    using namespace sdk::AnalyticsEvents;
    // Points inside the optional, so the collector must not be replaced or reset while the
    // handlers are subscribed.
    QelAppSignalsCollector* app = &*_appSignalsCollector;
    onGameFinished.Subscribe(this, std::bind_front(&QelAppSignalsCollector::OnGameFinished, app));
    onPerformanceMetrics.Subscribe(this, std::bind_front(&QelAppSignalsCollector::OnPerformanceMetrics, app));
    onAttributionChanged.Subscribe(this, std::bind_front(&QelAppSignalsCollector::OnAttributionChanged, app));
    onImpressionTracked.Subscribe(
        this, std::bind_front(&QelAdsSignalsCollector::UpdateAdImpressionInfo, &*_adsSignalsCollector));
    SubscribeToAds(interstitial, QelPlacement::Fs);
    SubscribeToAds(rewardedVideo, QelPlacement::Rv);
}

void QelSignalsCollector::SubscribeToAds(sdk::AdEvents& events, QelPlacement placement) {
    using Ads = QelAdsSignalsCollector;
    // Tells whether an event is worth a send of its own, or whether its update waits for the next
    // one.
    enum class Then { Wait, Send };
    const auto route = [&](sdk::AdEvents::AdEvent& event, auto update, Then then) {
        // Captures by value what `route` was given, since the handler outlives this call. The
        // update runs before the send, so the JSON already contains it.
        event.Subscribe(this, [this, update, placement, then](const sdk::AdEventInfo& info) {
            std::invoke(update, *_adsSignalsCollector, placement, info);
            if (then == Then::Send) SendSignals();
        });
    };
    route(events.onLoadRequest, &Ads::UpdateLoadRequestInfo, Then::Send);
    route(events.onLoaded, &Ads::UpdateAdLoadedInfo, Then::Send);
    route(events.onShown, &Ads::UpdateAdShownInfo, Then::Wait);
    route(events.onClicked, &Ads::UpdateAdClickInfo, Then::Wait);
    route(events.onClosed, &Ads::UpdateAdCloseInfo, Then::Wait);
    route(events.onReview, &Ads::UpdateAdReviewInfo, Then::Wait);
}

Json QelSignalsCollector::Signals() {
    Json signals;
    // Without consent the plug-in expects the SDK's version under this key.
    signals[kEngineVersionKey] = _canCollectSignals ? BuildInfo::Version() : sdk::Analytics::kSdkVersion;
    if (_canCollectSignals) {
        // If a collector was never created, `value()` throws, and `SendSignals` logs that instead
        // of sending a partial JSON.
        _appSignalsCollector.value().AddSignals(signals);
        _adsSignalsCollector.value().AddSignals(signals);
    }
    return signals;
}

}  // namespace hh
