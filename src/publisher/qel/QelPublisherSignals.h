#pragma once

#include <optional>

#include "publisher/qel/QelAdsSignalsCollector.h"
#include "publisher/qel/QelAppSignalsCollector.h"

namespace hh {

/// Keeps the plug-in supplied with the signals: at the start, and after each load request and each loaded ad.
class QelSignalsCollector : public Owner {
public:
    /// Acts once, so the first consent decides whether anything is collected in this launch. Main thread only.
    void Initialize(bool consent, bool isCcpaApplicable);
    /// Safe from any thread.
    void SendSignals();

private:
    void SubscribeToAnalytics();
    void SubscribeToAds(sdk::AdEvents& events, QelPlacement placement);
    Json Signals();

    bool _isInitialized = false;
    bool _canCollectSignals = false;
    std::optional<QelAppSignalsCollector> _appSignalsCollector;
    std::optional<QelAdsSignalsCollector> _adsSignalsCollector;
};

/// Owns the application's one collector.
class QelPublisherSignals {
public:
    static void Initialize(bool consent, bool isCcpaApplicable) {
        signalsCollector->Initialize(consent, isCcpaApplicable);
    }

private:
    static inline AppScoped<QelSignalsCollector> signalsCollector;
};

}  // namespace hh
