/*
 * Measures time in whole physics steps. One persistent component raises an event on each step, and
 * running timers subscribe to it. Advancing a timer raises its tick first and then, at the end of
 * the duration, either begins a new round or stops and reports.
 */
#include "packages/times/Timer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

/// Advances the running timers.
class TimeManager : public Component {
public:
    static TimeManager& Instance() {
        if (!s_Instance) {
            SceneObject& object = SceneObject::Create("TimeManager");
            object.KeepAcrossScenes();
            s_Instance = object.Add<TimeManager>();
        }
        return *s_Instance;
    }

    Event<> stepped;

protected:
    void OnPhysicsStep() override { stepped.Raise(); }

private:
    static inline Ref<TimeManager> s_Instance;
};

float SecondsOf(int steps) { return static_cast<float>(steps) * Time::kPhysicsStep; }

/// Rounding must not cost a whole number of steps one more.
bool Reaches(int steps, float seconds) { return SecondsOf(steps) >= seconds - Time::kPhysicsStep / 100; }

}  // namespace

void Timer::Start(float duration) {
    // Drops the earlier subscription, so a restarted timer does not advance twice per step.
    Stop();
    if (duration > 0) m_Duration = duration;
    if (m_Duration <= 0) return;
    m_Running = true;
    TimeManager::Instance().stepped.Subscribe(&m_Run, [this] { Advance(); });
}

void Timer::Stop() {
    m_Run.Renew();
    m_Running = false;
    m_Steps = m_StepsSinceTick = 0;
}

float Timer::Elapsed() const { return SecondsOf(m_Steps); }

// Clamped because the last step may overshoot: 0.06 s of a 0.05 s duration gives 1, not 1.2.
float Timer::NormalizedElapsed() const { return m_Duration > 0 ? Clamp01(Elapsed() / m_Duration) : 0; }

bool Timer::IsOver() const { return Reaches(m_Steps, m_Duration); }

void Timer::Advance() {
    // A local handle, so that it can be asked after a tick handler has restarted, stopped or
    // destroyed the timer. It has to be tested before `IsOver`, which reads members.
    const Handle run = m_Run.GetHandle();
    ++m_Steps;
    if (Reaches(++m_StepsSinceTick, tickRate)) {
        m_StepsSinceTick = 0;
        onTick.Raise();
    }
    if (!run.IsAlive() || !IsOver()) return;
    m_Steps = 0;
    if (m_Loop) return;
    // Stopped before the event, so a handler may start the timer again. Nothing touches the
    // members afterwards, as the handler may also destroy it.
    Stop();
    onStop.Raise();
}

}  // namespace hh
