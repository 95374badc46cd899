#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The log, safe from any thread. A warning is something the game lives with; an error is a fault, and fails a test.
namespace hh::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Returns the previous sink. Without one, warnings and errors go to standard error, and so does the rest when the
/// environment variable HUEHAUL_VERBOSE is set.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view text);

/// Opens /dev/null for whichever of the standard streams a program was started without, so that no file opened later
/// takes its number and receives the log's lines. For the start of `main`.
void KeepConsoleApart();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace hh::Log
