#pragma once

#include <optional>
#include <string>

#include "engine/platform/HeadlessHost.h"
#include "publisher/Corvane.h"

namespace hh::playtest {

enum class PlayerKind { Skilled, Casual, Idle, Monkey };

struct Options {
    std::string dataFolder;  // empty for a fresh temporary one
    std::optional<int> level;
    int levels = 1;
    int attempts = 5;
    std::optional<double> seconds;
    PlayerKind player = PlayerKind::Skilled;
    bool consent = true;
    bool render = false;
    bool development = false;
    std::string shotsFolder;
    PublisherOptions publisher;
    HeadlessHost::Options host;
};

/// The exit status if the program is to end here: 0 after the help, 2 after a mistake.
std::optional<int> ReadOptions(int argc, char** argv, Options& options);

}  // namespace hh::playtest
