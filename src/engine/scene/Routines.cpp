/*
 * Keeps the started routines in one list and resumes those whose wait is over. Start runs a
 * routine to its first wait, and Resume continues the ones that are due, then erases the finished
 * and the stopped. Stopping does not interrupt a body: it sets a flag or changes an epoch, which
 * IsRunning notices before the next resumption.
 */
#include "engine/scene/Routines.h"

#include "engine/core/AppScoped.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hh {

struct RunningRoutine {
    RunningRoutine(Component& component, Routine body)
        : routine(std::move(body)), owner(component), epoch(Routines::EpochOf(component)) {}

    bool IsRunning() const {
        // The owner is tested before its epoch is read, as it may be gone.
        return !stopped && !routine.m_Coroutine.done() && owner && Routines::EpochOf(*owner) == epoch;
    }

    const Wait& CurrentWait() const { return routine.m_Coroutine.promise().wait; }

    void RunToNextWait() {
        routine.m_Coroutine.resume();
        // Read after resuming, because the coroutine stores its next wait on the way.
        const bool real = CurrentWait().kind == Wait::Kind::RealSeconds;
        waitingSince = Time::FrameCount();
        dueAt = (real ? Time::UnscaledNow() : Time::Now()) + CurrentWait().seconds;
    }

    bool IsDue(Routines::Step step) const {
        // Frame times are sums of rounded deltas; without the slack a whole number of frames could cost one more.
        constexpr double kSlack = 1e-5;
        const Wait::Kind kind = CurrentWait().kind;
        if (step == Routines::Step::EndOfFrame) return kind == Wait::Kind::EndOfFrame;
        // A wait begun in this frame is not due yet, so even zero seconds last until a later one.
        if (kind == Wait::Kind::EndOfFrame || waitingSince == Time::FrameCount()) return false;
        return (kind == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + kSlack >= dueAt;
    }

    Routine routine;
    Ref<Component> owner;
    std::uint32_t epoch;
    std::int64_t waitingSince = 0;
    double dueAt = 0;
    bool stopped = false;
};

namespace {

AppScoped<std::vector<std::shared_ptr<RunningRoutine>>> g_Routines;

}  // namespace

void Routine::promise_type::unhandled_exception() { ReportCurrentException(); }

bool RoutineHandle::IsRunning() const {
    const auto routine = m_Routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto routine = m_Routine.lock()) routine->stopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Object().IsActiveInHierarchy()) return {};
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // Listed before it runs, so that a routine it starts in turn comes after it.
    g_Routines->push_back(running);
    running->RunToNextWait();
    return RoutineHandle(running);
}

void Routines::Resume(Step step) {
    auto& routines = *g_Routines;
    // The count is fixed first, so routines started meanwhile wait for a later step. The list may
    // grow underneath, but the routines themselves stay where they are.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.IsRunning() && routine.IsDue(step)) routine.RunToNextWait();
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

std::uint32_t Routines::EpochOf(const Component& component) {
    // A change of either count changes the sum, so one increment on the object stops the routines
    // of all its components.
    return component.m_RoutineEpoch + component.Object().m_RoutineEpoch;
}

}  // namespace hh
