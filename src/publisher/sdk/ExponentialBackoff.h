#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace hh::sdk {

/// The SDK's one instance runs the waits of every `ExpBackoff`.
class ExponentialBackoff : public Component {
public:
    static constexpr std::string_view TAG = "ExponentialBackoff";

    /// Makes an attempt after ever longer waits, in real time.
    class ExpBackoff {
    public:
        /// No delays means 0, 1, 2, 4, 8, 15, 30 and from then on 60 seconds.
        ExpBackoff(std::string name, Action callback, std::vector<float> delays = {});
        ~ExpBackoff() { Stop(); }
        ExpBackoff(const ExpBackoff&) = delete;
        ExpBackoff& operator=(const ExpBackoff&) = delete;

        /// Makes the attempt after the next delay, at once if that is 0. Does nothing while a wait is pending.
        void Start();
        void Stop();
        /// Stops, and goes back to the first delay.
        void Reset();
        void Restart();

    private:
        Routine WaitAndCall(float delay);

        std::vector<float> Delays;
        Action Callback;
        std::string Name;
        RoutineHandle _pendingWait;
        std::size_t _currentDelayIndex = 0;
    };

protected:
    void OnCreate() override { _instance = this; }

private:
    static inline Ref<ExponentialBackoff> _instance;
};

}  // namespace hh::sdk
