#pragma once

#include <string>
#include <vector>

#include "publisher/Corvane.h"
#include "publisher/sdk/AnalyticsEvents.h"

namespace hh::sdk {

struct GameStartedParameters {
    std::string level;
    EventProperties eventProperties;
    EventProperties eventContextProperties;
};

struct GameFinishedParameters {
    std::string level;
    bool status = false;  // whether the level was completed
    float score = 0;
    EventProperties eventProperties;
    EventProperties eventContextProperties;
};

struct CustomEvent {
    std::string name;
    EventProperties properties;
    EventProperties contextProperties;
    std::string type;
    std::vector<Corvane::AnalyticsProvider> providers;
};

/// One launch of the game.
struct AnalyticsSession {
    std::string id;
    int countSinceInstall = 0;
};

/// The analytics manager. Events reach `AnalyticsFile` only with consent; those from before the answer wait for it.
/// Main thread only, except where it says otherwise.
namespace Analytics {

inline constexpr std::string_view kSdkVersion = "1.0.0";

void BeginSession();
/// For the stored answer at start-up, and for each new one. Without consent, what was recorded is deleted.
void SetConsent(bool consent);

const AnalyticsSession& Session();
/// Like a UUID. Draws from a generator of its own, so that the game's sequences are left alone.
std::string NewId();

/// Safe from any thread.
AttributionData Attribution();
void SetAttribution(const AttributionData& attribution);

void Track(const CustomEvent& event);
void OnGameStarted(const GameStartedParameters& game);
void OnGameFinished(const GameFinishedParameters& game);
/// Only the first call of a launch is recorded.
void OnGameInteractable();
/// Counts slow frames towards the performance metrics of the game in progress.
void OnFrame(float realSeconds);

}  // namespace Analytics
}  // namespace hh::sdk
