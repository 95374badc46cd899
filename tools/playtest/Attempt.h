#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace hh::playtest {

/// One try at a level, from the load that builds it to the load that follows its outcome.
struct Attempt {
    enum class Outcome { Open, Won, Lost, Stuck };
    enum class Phase { Screens, Run, Kick };

    /// `counts` says whether the frame comes after the menu's first tap, from which on every frame must be short.
    void CountFrame(const Application& app, Phase phase, bool measuresDrawing, bool counts);
    /// Notes what the game holds at this moment.
    void Conclude(Outcome how);
    std::string ToJson(std::int64_t coins, int errors) const;

    int level = 0;
    std::string kind;
    Outcome outcome = Outcome::Open;
    int score = 0;
    float multiplier = 0;
    int stack = 0;
    int wrongHits = 0;
    int continues = 0;  // revives after a video
    int platform = 0;   // where it ended
    double runSeconds = 0;
    int frames = 0;
    int objects = 0;
    int rssMegabytes = 0;
    std::vector<int> upgrades;

    double loadMs = 0;
    std::vector<double> updateMs;
    std::vector<double> runUpdateMs;
    std::vector<double> kickUpdateMs;
    std::vector<double> drawMs;
    int drawCallsMax = 0;
    double frameMsMax = 0;
};

}  // namespace hh::playtest
