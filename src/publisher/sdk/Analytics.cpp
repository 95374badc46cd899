/*
 * Records analytics events as lines of JSON and announces game results and attribution through
 * `AnalyticsEvents`. `BeginSession` has to come first, because it seeds the ids and sets the
 * session that is written into each line. Until `SetConsent` is called, lines wait in memory; the
 * answer sends them to the file or discards them. All of this shares `g_State`, where a lock
 * guards the attribution alone.
 */
#include "publisher/sdk/Analytics.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "publisher/Json.h"
#include "publisher/sdk/AnalyticsFile.h"
#include "publisher/sdk/AnalyticsStorage.h"
#include "publisher/sdk/IsoDate.h"

namespace hh::sdk::Analytics {
namespace {

// Once this many lines wait, newer events are dropped and the oldest are kept.
constexpr std::size_t kMaxWaitingEvents = 100;
constexpr float kBadFrameSeconds = 0.05f;
constexpr float kTerribleFrameSeconds = Time::kMaxDelta;
// Indexed by the provider's enum value, so the order must match the enum.
constexpr std::string_view kProviderNames[] = {"TamberAnalytics", "GameAnalytics", "FirebaseAnalytics", "Adjust"};

struct State {
    AnalyticsSession session;
    Random ids;
    // Empty until the player's answer is known, which `Record` treats differently from a refusal.
    std::optional<bool> consent;
    std::vector<std::string> waiting;
    // Set just while a game is running; `OnFrame` relies on that.
    std::optional<double> gameStartedAt;  // real time
    PerformanceMetrics performance;
    bool wasInteractable = false;

    std::mutex attributionLock;
    AttributionData attribution;
};

AppScoped<State> g_State;

void AddProperties(Json& line, const char* key, const EventProperties& properties) {
    for (const auto& property : properties) {
        // The first property creates the nested object, so an event without properties has no such
        // key.
        std::visit([&](const auto& value) { line[key][property.first] = value; }, property.second);
    }
}

std::string Encode(const CustomEvent& event) {
    Json line{{"time", IsoDateNow()}, {"session", g_State->session.id}, {"event", event.name}};
    if (!event.type.empty()) line["type"] = event.type;
    for (const auto provider : event.providers) line["providers"].push_back(kProviderNames[static_cast<int>(provider)]);
    AddProperties(line, "properties", event.properties);
    AddProperties(line, "context", event.contextProperties);
    return WriteJson(line);
}

void Record(const CustomEvent& event) {
    State& state = *g_State;
    if (state.consent == true) AnalyticsFile::Append(Encode(event));
    // Encodes now rather than when consent arrives, so that the line keeps the time at which the
    // event happened. After a refusal neither condition holds, and the event is dropped.
    if (!state.consent && state.waiting.size() < kMaxWaitingEvents) state.waiting.push_back(Encode(event));
}

}  // namespace

void BeginSession() {
    AnalyticsStorage::kLaunches.Increase();
    const int launch = AnalyticsStorage::kLaunches.Value();
    // The launch number goes into the upper 32 bits, so two launches with the same clock seed
    // still get different ids.
    g_State->ids.Seed(Application::GetHost().ClockSeed() ^ (static_cast<std::uint64_t>(launch) << 32));
    // Needs the seed from the line above, and must itself come before `Record`, which writes the
    // session id.
    g_State->session = {NewId(), launch};
    Record({"app_launched", {{"launch", std::int64_t{launch}}}});
}

void SetConsent(bool consent) {
    using namespace AnalyticsStorage;
    g_State->consent = consent;
    const std::vector<std::string> waiting = std::exchange(g_State->waiting, {});
    if (!consent) {
        // A refusal also erases what earlier consent had left, so consent given afterwards starts
        // with a new user id and a new first launch date.
        AnalyticsFile::Delete();
        Settings::Remove(kUserIdKey);
        Settings::Remove(kFirstLaunchDateKey);
        return;
    }
    // Giving consent again keeps the existing id and date.
    if (!Settings::Has(kUserIdKey)) Settings::SetString(kUserIdKey, NewId());
    if (!Settings::Has(kFirstLaunchDateKey)) Settings::SetString(kFirstLaunchDateKey, IsoDateNow());
    for (const std::string& line : waiting) AnalyticsFile::Append(line);
}

const AnalyticsSession& Session() { return g_State->session; }

std::string NewId() {
    // Replaces the 32 places marked x and leaves the four dashes.
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        if (digit == 'x') digit = "0123456789abcdef"[g_State->ids.Range(0, 16)];
    }
    return id;
}

AttributionData Attribution() {
    const std::lock_guard lock(g_State->attributionLock);
    return g_State->attribution;
}

void SetAttribution(const AttributionData& attribution) {
    {
        const std::lock_guard lock(g_State->attributionLock);
        g_State->attribution = attribution;
    }
    AnalyticsEvents::onAttributionChanged.Raise(attribution);
}

void Track(const CustomEvent& event) {
    Log::Info("Event: {}", event.name);
    Record(event);
}

void OnGameStarted(const GameStartedParameters& game) {
    AnalyticsStorage::kGames.Increase();
    g_State->gameStartedAt = Time::UnscaledNow();
    g_State->performance = {};
    CustomEvent event{"game_started", game.eventProperties, game.eventContextProperties};
    // Written after the caller's properties were copied, so it replaces one of the same name.
    event.properties["level"] = game.level;
    Record(event);
}

void OnGameFinished(const GameFinishedParameters& game) {
    // Clearing the start ends the counting of frames. A finish without a start uses the current
    // time, which makes the duration about zero.
    const double startedAt = std::exchange(g_State->gameStartedAt, {}).value_or(Time::UnscaledNow());
    // A game from 12.5 to 20 seconds gives 7500 milliseconds.
    const GameResult result{game.status, SaturatingCast<int>((Time::UnscaledNow() - startedAt) * 1000)};
    CustomEvent event{"game_finished", game.eventProperties, game.eventContextProperties};
    event.properties["level"] = game.level;
    event.properties["status"] = game.status;
    event.properties["score"] = double{game.score};
    event.properties["duration_ms"] = std::int64_t{result.durationMilliseconds};
    Record(event);
    AnalyticsEvents::onGameFinished.Raise(result);
    AnalyticsEvents::onPerformanceMetrics.Raise(g_State->performance);
}

void OnGameInteractable() {
    Log::Info("Game interactable");
    // Logged on each call but recorded just the first time.
    if (std::exchange(g_State->wasInteractable, true)) return;
    Record({"game_interactable", {{"seconds", Time::UnscaledNow()}}});
}

void OnFrame(float realSeconds) {
    // Frames outside a game, and those shorter than 0.05 seconds, are not counted. One of exactly
    // 0.05 is.
    if (!g_State->gameStartedAt || realSeconds < kBadFrameSeconds) return;
    PerformanceMetrics& performance = g_State->performance;
    // A slow frame counts once, as bad or as terrible, never as both.
    ++(realSeconds < kTerribleFrameSeconds ? performance.badFrames : performance.terribleFrames);
}

}  // namespace hh::sdk::Analytics
