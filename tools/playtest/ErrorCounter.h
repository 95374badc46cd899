#pragma once

#include <atomic>
#include <cstdio>

#include "engine/core/Log.h"

namespace hh::playtest {

/// Counts the log's error lines for as long as it lives. Warnings and errors still go to standard error.
class ErrorCounter {
public:
    ErrorCounter() {
        Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) ++m_Count;
            // Not a stream that throws: with standard error closed or full, the count is all that is left.
            if (level == Log::Level::Info) return;
            std::fprintf(stderr, "%s: %.*s\n", level == Log::Level::Error ? "error" : "warning",
                         static_cast<int>(text.size()), text.data());
        });
    }
    ~ErrorCounter() { Log::SetSink({}); }
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;

    int Count() const { return m_Count; }

private:
    mutable std::atomic<int> m_Count = 0;
};

}  // namespace hh::playtest
