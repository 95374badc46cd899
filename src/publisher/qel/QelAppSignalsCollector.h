#pragma once

#include <mutex>
#include <string_view>

#include "engine/platform/Host.h"
#include "publisher/Json.h"
#include "publisher/sdk/Analytics.h"

namespace hh {

/// What the signals say about the app and this launch. Make it on the main thread; after that any thread may use it.
class QelAppSignalsCollector {
public:
    static constexpr std::string_view SESSION_START_DATE_KEY = "session_start_date_key";
    static constexpr std::string_view ATTRIBUTION_DATA_KEY = "attribution_data_key";

    QelAppSignalsCollector();

    void OnGameFinished(const sdk::GameResult& game);
    void OnPerformanceMetrics(const sdk::PerformanceMetrics& metrics);
    void OnAttributionChanged(const sdk::AttributionData& attribution);

    /// Appends the keys from "corvane_version" to "attribution".
    void AddSignals(Json& signals);

private:
    const WallTime _startTime;
    const sdk::AnalyticsSession Session;
    const std::string FirstAppLaunchDate;
    const std::string SessionStartDate;
    const std::string PreviousSessionStartDate;
    const int AppOpenCountSinceInstall;
    const int _initialGameCount;
    const std::string KexUserId;

    /// Guards every field below.
    std::mutex m_Lock;
    int PlayTime = 0;  // seconds
    int GameWonCount = 0;
    sdk::PerformanceMetrics _perfMetrics;
    sdk::AttributionData _attributionData;
    std::string _attributionUserId;
};

}  // namespace hh
