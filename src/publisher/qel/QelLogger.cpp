/*
 * Filters messages by level and hands them to a custom logger if one is set, otherwise to the
 * engine's log. Level and logger can be changed from any thread, the first as an atomic, the
 * second under a lock.
 */
#include "publisher/qel/QelLogger.h"

#include <mutex>

#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"

namespace hh::QelLogger {
namespace {

struct State {
    std::atomic<LogLevel> level = LogLevel::Debug;
    std::mutex loggerLock;
    std::shared_ptr<ICustomLogger> logger;
};

AppScoped<State> g_State;

}  // namespace

LogLevel CurrentLogLevel() { return g_State->level; }

void SetCurrentLogLevel(LogLevel level) { g_State->level = level; }

// Returns an owning copy, so a logger replaced meanwhile stays alive until its caller is done.
std::shared_ptr<ICustomLogger> CustomLogger() {
    const std::lock_guard lock(g_State->loggerLock);
    return g_State->logger;
}

void SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
    const std::lock_guard lock(g_State->loggerLock);
    g_State->logger = std::move(logger);
}

void Log(std::string_view message, LogLevel level) {
    const LogLevel current = CurrentLogLevel();
    if (current == LogLevel::None || current < level) return;
    // The lock is already released here, so the custom logger may itself call SetCustomLogger
    // without a deadlock.
    if (const auto logger = CustomLogger()) return logger->Log(TAG, message, level);
    if (level == LogLevel::Error) hh::Log::Error("{} {}", TAG, message);
    if (level == LogLevel::Warning) hh::Log::Warning("{} {}", TAG, message);
    if (level == LogLevel::Debug) hh::Log::Info("{} {}", TAG, message);
}

}  // namespace hh::QelLogger
