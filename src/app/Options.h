#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Math.h"
#include "publisher/Corvane.h"

namespace hh {

struct Options {
    std::optional<std::filesystem::path> dataFolder;
    Int2 size{540, 960};
    PublisherOptions publisher;
};

/// The exit status if the program is to end here: 0 after the help or the version, 2 after a mistake.
std::optional<int> ReadOptions(int argc, char** argv, Options& options);

}  // namespace hh
