/*
 * Collects what the signals report about the installation, the current launch, the games played
 * and the attribution. Values fixed for the launch are read once in the constructor and never
 * change, so they need no lock. The On... methods update the rest under the lock, and AddSignals
 * combines both kinds into the JSON. Attribution is also kept in the settings, so a new launch can
 * report it before the first change arrives. One visitor, ForEachField, serves its loading,
 * storing and describing.
 */
#include "publisher/qel/QelAppSignalsCollector.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "publisher/qel/JsonFields.h"
#include "publisher/qel/QelSdk.h"
#include "publisher/sdk/AnalyticsStorage.h"
#include "publisher/sdk/IsoDate.h"
#include "publisher/sdk/MainThreadExecutor.h"

namespace hh {
namespace {

using namespace JsonFields;

/// Visits the fields in their order, with their keys in the stored record and in the signals.
template <class Attribution, class Visit>
void ForEachField(Attribution& attribution, const Visit& visit) {
    // A field added here is loaded, stored and described with no further change. Renaming a key of
    // the first column would lose the values already stored under it.
    visit("Network", "network", attribution.network);
    visit("Campaign", "campaign", attribution.campaign);
    visit("CostType", "cost_type", attribution.costType);
    visit("CostAmount", "cost_amount", attribution.costAmount);
    visit("CostCurrency", "cost_currency", attribution.costCurrency);
}

// All or nothing: if the text cannot be parsed or a field cannot be read, the partly filled result
// is dropped and an empty one returned.
sdk::AttributionData LoadAttribution() {
    try {
        const Json stored = ParseJson(Settings::GetString(QelAppSignalsCollector::ATTRIBUTION_DATA_KEY));
        sdk::AttributionData attribution;
        ForEachField(attribution, [&](const char* key, const char*, auto& field) { Read(stored, key, field); });
        return attribution;
    } catch (const std::exception&) {
        return {};
    }
}

void StoreAttribution(const sdk::AttributionData& attribution) {
    Json stored;
    ForEachField(attribution, [&](const char* key, const char*, const auto& field) { Write(stored, key, field); });
    Settings::SetString(QelAppSignalsCollector::ATTRIBUTION_DATA_KEY, WriteJson(stored));
}

Json Describe(const sdk::AttributionData& attribution) {
    // Made an object explicitly, because a default Json is null; with no field set the signal is
    // then {} and not null.
    Json signal = Json::object();
    ForEachField(attribution, [&](const char*, const char* key, const auto& field) { AddIfSet(signal, key, field); });
    return signal;
}

}  // namespace

// Members are initialised in the order of their declaration, so _startTime is ready when
// SessionStartDate is formatted from it.
QelAppSignalsCollector::QelAppSignalsCollector()
    : _startTime(Application::GetHost().WallClock()),
      Session(sdk::Analytics::Session()),
      FirstAppLaunchDate(Settings::GetString(sdk::AnalyticsStorage::kFirstLaunchDateKey)),
      SessionStartDate(sdk::IsoDate(_startTime)),
      PreviousSessionStartDate(Settings::GetString(SESSION_START_DATE_KEY)),
      AppOpenCountSinceInstall(sdk::AnalyticsStorage::kLaunches.Value()),
      _initialGameCount(sdk::AnalyticsStorage::kGames.Value()),
      KexUserId(Settings::GetString(sdk::AnalyticsStorage::kUserIdKey)),
      _attributionData(LoadAttribution()) {
    // Must come after PreviousSessionStartDate has been read from this key, or this launch would
    // report its own start as the previous one.
    Settings::SetString(SESSION_START_DATE_KEY, SessionStartDate);
}

void QelAppSignalsCollector::OnGameFinished(const sdk::GameResult& game) {
    const std::lock_guard lock(m_Lock);
    if (game.won) ++GameWonCount;
    // Each game is cut to whole seconds before it is added, so two games of 1500 ms count as 2
    // seconds, not 3.
    PlayTime += game.durationMilliseconds / 1000;
}

void QelAppSignalsCollector::OnPerformanceMetrics(const sdk::PerformanceMetrics& metrics) {
    const std::lock_guard lock(m_Lock);
    _perfMetrics = metrics;
}

void QelAppSignalsCollector::OnAttributionChanged(const sdk::AttributionData& attribution) {
    const std::lock_guard lock(m_Lock);
    _attributionData = attribution;
    // The lambda has its own copy, since the argument may be gone by the time it runs.
    // StoreAttribution takes no lock, so it could even run inside this call.
    sdk::MainThreadExecutor::Execute([attribution] { StoreAttribution(attribution); });
}

void QelAppSignalsCollector::AddSignals(Json& signals) {
    const int gameCount = sdk::AnalyticsStorage::kGames.Value();
    const auto totalTime = std::chrono::floor<std::chrono::seconds>(Application::GetHost().WallClock() - _startTime);
    const std::lock_guard lock(m_Lock);
    // The user id may not be known yet at launch, so it is asked for at each call until there is
    // one, and then kept.
    if (_attributionUserId.empty()) _attributionUserId = sdk::Analytics::Attribution().userId;

    signals["corvane_version"] = sdk::Analytics::kSdkVersion;
    signals["plugin_version"] = QelSdk::PluginVersion;
    AddIfSet(signals, "session_id", Session.id);
    AddIfSet(signals, "install_date", FirstAppLaunchDate);
    AddIfSet(signals, "session_start_date", SessionStartDate);
    AddIfSet(signals, "prev_session_start_date", PreviousSessionStartDate);
    signals["app_open_count_since_install"] = AppOpenCountSinceInstall;
    signals["session_count_since_install"] = Session.countSinceInstall;
    AddIfSet(signals, "kex_user_id", KexUserId);
    AddIfSet(signals, "mmp_id", _attributionUserId);
    signals["game_count_since_install"] = gameCount;
    // Games of this launch alone: with 52 at the start and 57 now it is 5.
    signals["game_count"] = gameCount - _initialGameCount;
    signals["perf_metrics"] = {{"bad_frames", _perfMetrics.badFrames},
                               {"terrible_frames", _perfMetrics.terribleFrames}};
    signals["game_count_success"] = GameWonCount;
    signals["play_time"] = PlayTime;
    // The wall clock can be set back during play, which would make the difference negative; -30
    // seconds becomes 0.
    signals["total_time"] = std::max<std::int64_t>(0, totalTime.count());
    // "appstore_id" would follow, but only iOS has one.
    signals["attribution"] = Describe(_attributionData);
}

}  // namespace hh
