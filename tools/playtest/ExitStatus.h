#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace hh::playtest {

/// What `run` returns, or 1 once an exception that escaped it is logged: the body of a tool's `main`.
template <typename Run>
int ExitStatusOf(Run&& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}

}  // namespace hh::playtest
