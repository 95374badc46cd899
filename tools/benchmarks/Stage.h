#pragma once

#include "engine/Application.h"
#include "engine/platform/HeadlessHost.h"

namespace hh {

/// An application with an empty scene, for a benchmark to fill.
struct Stage {
    explicit Stage(HeadlessHost::Options options = {}) : host(std::move(options)) {}

    HeadlessHost host;
    Application app{host, {.dataFolder = std::filesystem::temp_directory_path() / "huehaul-benchmarks"}};
};

}  // namespace hh
