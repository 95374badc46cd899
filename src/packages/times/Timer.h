#pragma once

#include "engine/core/Event.h"

namespace hh {

/// Counts physics steps, and so follows the time scale. Its handlers may restart or destroy it.
class Timer : public Owner {
public:
    explicit Timer(float duration = 0, float tickRate = 0, bool loop = false)
        : tickRate(tickRate), m_Duration(duration), m_Loop(loop) {}

    /// Seconds between ticks; 0 ticks on every step.
    float tickRate;
    Event<> onTick;
    /// Raised when the duration has run out, not by `Stop`.
    Event<> onStop;

    /// From 0. Keeps the last duration unless the new one is positive; without any it does not start.
    void Start(float duration = 0);
    void Stop();

    bool IsRunning() const { return m_Running; }
    float Duration() const { return m_Duration; }
    float Elapsed() const;
    /// 0..1.
    float NormalizedElapsed() const;
    float TimeLeft() const { return m_Duration * (1 - NormalizedElapsed()); }
    /// True during the last tick.
    bool IsOver() const;

private:
    void Advance();

    Owner m_Run;
    float m_Duration;
    int m_Steps = 0;
    int m_StepsSinceTick = 0;
    bool m_Loop;
    bool m_Running = false;
};

}  // namespace hh
