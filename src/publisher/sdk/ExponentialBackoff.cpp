/*
 * Spaces out attempts: `Start` takes the next delay and either calls back directly or runs
 * `WaitAndCall` on the shared component, with `_pendingWait` blocking a second start meanwhile.
 */
#include "publisher/sdk/ExponentialBackoff.h"

#include "publisher/sdk/LogCategory.h"

namespace hh::sdk {

ExponentialBackoff::ExpBackoff::ExpBackoff(std::string name, Action callback, std::vector<float> delays)
    : Delays(std::move(delays)), Callback(std::move(callback)), Name(std::move(name)) {
    if (Delays.empty()) Delays = {0, 1, 2, 4, 8, 15, 30, 60};
}

void ExponentialBackoff::ExpBackoff::Start() {
    if (_pendingWait.IsRunning()) return;
    const float delay = Delays[_currentDelayIndex];
    // The index stays on the last entry, so the default list ends in 30, 60, 60 and so on until
    // `Reset`.
    if (_currentDelayIndex + 1 < Delays.size()) ++_currentDelayIndex;
    if (delay <= 0) return Callback();
    _pendingWait = _instance->StartRoutine(WaitAndCall(delay));
}

void ExponentialBackoff::ExpBackoff::Stop() { std::exchange(_pendingWait, {}).Stop(); }

void ExponentialBackoff::ExpBackoff::Reset() {
    _currentDelayIndex = 0;
    Stop();
}

void ExponentialBackoff::ExpBackoff::Restart() {
    Reset();
    Start();
}

Routine ExponentialBackoff::ExpBackoff::WaitAndCall(float delay) {
    kMainLog.Info(TAG, fmt::format("{} will wait: {} seconds before callback", Name, delay));
    co_await Wait::RealSeconds(delay);
    kMainLog.Info(TAG, Name + " calling callback...");
    // Clears the pending wait first, or a callback that calls `Start` for another attempt would be
    // ignored.
    Stop();
    Callback();
}

}  // namespace hh::sdk
