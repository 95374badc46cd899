#pragma once

#include <exception>
#include <memory>
#include <string_view>

/// The ad network's log, safe from any thread.
namespace hh::QelLogger {

enum class LogLevel { None, Error, Warning, Debug };

inline constexpr std::string_view TAG = "[QelSdk]";

class ICustomLogger {
public:
    virtual ~ICustomLogger() = default;

    virtual void Log(std::string_view tag, std::string_view message, LogLevel level) = 0;
};

/// Starts at `Debug`.
LogLevel CurrentLogLevel();
void SetCurrentLogLevel(LogLevel level);

/// Without one, lines go to the engine's log.
std::shared_ptr<ICustomLogger> CustomLogger();
void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);

void Log(std::string_view message, LogLevel level);
inline void LogError(std::string_view message) { Log(message, LogLevel::Error); }
inline void LogError(const std::exception& error) { LogError(error.what()); }
inline void LogWarning(std::string_view message) { Log(message, LogLevel::Warning); }
inline void LogDebug(std::string_view message) { Log(message, LogLevel::Debug); }

}  // namespace hh::QelLogger
