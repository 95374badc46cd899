/*
 * Advances the enabled animators through their state machines. Each update takes at most one
 * transition, enters the state if that is still due, moves its clock, poses the rig, fires the
 * cues passed and then tells the behaviour. Behaviours and cues may call back into the animator,
 * so `Switch` and `Restart` bump a shared change count, and a step that finds it altered gives up
 * the rest of the update. `OnCreate` has to bind the rig before the first pose.
 */
#include "engine/animation/Animator.h"

#include <set>

#include <fmt/core.h>

#include "engine/animation/Rig.h"
#include "engine/core/AppScoped.h"
#include "engine/core/Time.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

AppScoped<EnabledList<Animator>> g_Animators;

}  // namespace

struct Animator::Playback {
    const StateMachine::State& Current() const { return machine->states[state]; }
    // The floor keeps a clip of zero length from dividing by zero. Time isn't wrapped, so 3 s into
    // a 2 s looping clip gives 1.5.
    float NormalizedTime() const { return time / std::max(Current().clip.seconds, 1e-4f); }

    std::size_t IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(machine->states, name, &StateMachine::State::name);
        if (found == machine->states.end())
            throw std::logic_error(fmt::format("There is no animation state \"{}\"", name));
        return static_cast<std::size_t>(found - machine->states.begin());
    }

    bool Applies(const StateMachine::Transition& transition) const {
        using enum StateMachine::When;
        const bool fromAny = transition.from.empty();
        if (!fromAny && transition.from != Current().name) return false;
        // Triggers are judged before the test below, so one from any state may restart the current
        // state.
        if (transition.when == Trigger) return triggers.contains(transition.parameter);
        // Without this, a bool that stays set would re-enter the same state on each update.
        if (fromAny && transition.to == Current().name) return false;
        if (transition.when == ClipEnded) return NormalizedTime() >= 1;
        // A parameter that was never set counts as clear: it is absent, and for `BoolClear` false
        // equals false.
        return bools.contains(transition.parameter) == (transition.when == BoolSet);
    }

    /// Back to the default state, without telling the behaviours.
    void Restart() {
        state = 0;
        time = 0;
        entered = false;
        ++changes;
        triggers.clear();
        bools.clear();
        rig.Rest();
    }

    void Switch(Animator& animator, std::size_t next, float blendSeconds) {
        // Null if the state was never entered, so an exit is only reported after an enter.
        StateBehaviour* leaving = entered ? behaviours[state].get() : nullptr;
        state = next;
        time = 0;
        entered = false;
        ++changes;
        rig.BlendFromCurrentPose(blendSeconds);
        // Comes last, so the behaviour finds the new state already in place and may itself switch
        // again.
        if (leaving) Guarded([&] { leaving->OnStateExit(animator); });
    }

    void TakeTransition(Animator& animator) {
        for (const StateMachine::Transition& transition : machine->transitions) {
            if (!Applies(transition)) continue;
            if (transition.when == StateMachine::When::Trigger) triggers.erase(transition.parameter);
            Switch(animator, IndexOf(transition.to), transition.blendSeconds);
            return;
        }
    }

    void FireCues(Animator& animator, float from, float to) {
        const AnimationClip& clip = Current().clip;
        const int changesBefore = changes;
        for (const AnimationClip::Cue& cue : clip.cues) {
            // Finds the cue's first time at or after `from`. In a 1 s loop with a cue at 0.25,
            // going from 1.5 to 2.3 gives lap 2 and a due time of 2.25, so it fires. A cue due
            // exactly at `to` waits for the next update, which starts there.
            const float lap = clip.looping ? std::max(0.0f, std::ceil((from - cue.time) / clip.seconds)) : 0;
            const float due = cue.time + lap * clip.seconds;
            if (due >= from && due < to && changes == changesBefore) Guarded(cue.action, animator.Object());
        }
    }

    void Update(Animator& animator) {
        TakeTransition(animator);
        // Behaviours and cues may restart the animator or send its object back to the pool.
        const auto undisturbed = [&, before = changes] { return changes == before && animator.IsActiveAndEnabled(); };
        StateBehaviour* behaviour = behaviours[state].get();
        // The order of the tests matters: if leaving the old state disabled the animator,
        // `entered` stays false and the enter is still owed.
        if (undisturbed() && !std::exchange(entered, true) && behaviour) behaviour->OnStateEnter(animator);
        if (!undisturbed()) return;

        const float step =
            (animator.unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(0.0f, animator.speed);
        const float from = std::exchange(time, time + step);
        // The blend moves by the same step as the clip, so `speed` scales it too.
        rig.Pose(state, Current().clip.looping ? std::fmod(time, Current().clip.seconds) : time, step);
        FireCues(animator, from, time);
        if (undisturbed() && behaviour) behaviour->OnStateUpdate(animator, NormalizedTime());
    }

    std::shared_ptr<const StateMachine> machine;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;  // by state
    Rig rig;
    std::set<std::string, std::less<>> triggers;
    std::set<std::string, std::less<>> bools;  // those that are true
    std::size_t state = 0;
    float time = 0;
    bool entered = false;
    int changes = 0;
    int slot = -1;
};

Animator::Animator(std::shared_ptr<const StateMachine> machine) : m_Playback(std::make_unique<Playback>()) {
    if (!machine || machine->states.empty()) throw std::logic_error("An animator needs a state");
    for (const auto& state : machine->states)
        m_Playback->behaviours.push_back(state.behaviour ? state.behaviour() : nullptr);
    m_Playback->machine = std::move(machine);
}

Animator::~Animator() = default;

void Animator::SetBool(std::string_view parameter, bool value) {
    if (value) {
        m_Playback->bools.emplace(parameter);
    } else {
        m_Playback->bools.erase(std::string(parameter));
    }
}

bool Animator::GetBool(std::string_view parameter) const { return m_Playback->bools.contains(parameter); }

void Animator::SetTrigger(std::string_view parameter) { m_Playback->triggers.emplace(parameter); }

void Animator::ResetTrigger(std::string_view parameter) { m_Playback->triggers.erase(std::string(parameter)); }

void Animator::Play(std::string_view state, float normalizedTime) {
    m_Playback->Switch(*this, m_Playback->IndexOf(state), 0);
    // Set after `Switch`, which zeroes the time. Half of a 2 s clip starts at 1 s, and cues before
    // that are skipped.
    m_Playback->time = normalizedTime * m_Playback->Current().clip.seconds;
}

void Animator::Rebind() { m_Playback->Restart(); }

const std::string& Animator::CurrentState() const { return m_Playback->Current().name; }

void Animator::UpdateAll() {
    g_Animators->ForEach([](Animator& animator) { Guarded([&] { animator.m_Playback->Update(animator); }); });
}

void Animator::OnCreate() { m_Playback->rig.Bind(Object(), m_Playback->machine); }

void Animator::OnEnable() { g_Animators->Add(*this, m_Playback->slot); }

void Animator::OnDisable() {
    g_Animators->Remove(m_Playback->slot);
    // Switching off just the component keeps state, time and parameters, so enabling it again
    // carries on from there.
    if (!Object().IsActiveInHierarchy()) m_Playback->Restart();
}

}  // namespace hh
