#pragma once

#include "engine/core/Log.h"
#include "publisher/sdk/Analytics.h"

/// No report is sent anywhere: its breadcrumbs go to the log, which then tells what was being played.
namespace hh::sdk::CrashReporter {

inline void OnLevelStarted(const GameStartedParameters& game) { Log::Info("Game started: {}", game.level); }

inline void OnLevelFinished(const GameFinishedParameters& game) {
    Log::Info("Game finished: {} {} {}", game.level, game.status, game.score);
}

}  // namespace hh::sdk::CrashReporter
