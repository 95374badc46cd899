#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace hh {

/// What a routine can wait for: `co_await Wait::Seconds(0.5f);`. Every wait lasts at least until a later step.
///
/// GCC 12 miscompiles a `co_await` inside a condition, and one whose expression holds a lambda or a temporary with a
/// destructor. Give each its own statement, with plain numbers as arguments.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds };

    /// Until the routines' step of the next frame.
    static constexpr Wait Frame() { return {Kind::Frame, 0}; }
    /// Until after this frame's drawing, or the next one's if that is where the routine is.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    static constexpr Wait Seconds(float scaled) { return {Kind::Seconds, scaled}; }
    static constexpr Wait RealSeconds(float unscaled) { return {Kind::RealSeconds, unscaled}; }

    Kind kind;
    float seconds;
};

/// A coroutine that runs across frames; see `Component::StartRoutine`. Write it as a member function that takes its
/// parameters by value, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        Wait wait = Wait::Frame();
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

private:
    friend struct RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_Coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_Coroutine;
};

struct RunningRoutine;

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_Routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Safe at any time. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> m_Routine;
};

}  // namespace hh
