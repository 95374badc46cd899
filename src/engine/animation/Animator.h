#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace hh {

class Animator;

/// Logic attached to one state. Each animator has its own instance.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// `normalizedTime` is 1 at the clip's end and keeps growing after it.
    virtual void OnStateUpdate(Animator& /*animator*/, float /*normalizedTime*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

/// States and the ways between them, shared by any number of animators. The first state is the default.
struct StateMachine {
    struct State {
        std::string name;
        AnimationClip clip;
        std::function<std::unique_ptr<StateBehaviour>()> behaviour;
    };

    enum class When { Trigger, BoolSet, BoolClear, ClipEnded };

    /// The first one that applies is taken, and uses up its trigger.
    struct Transition {
        std::string from;  // empty for any state; a bool then never re-enters `to`
        std::string to;
        When when = When::Trigger;
        std::string parameter;
        float blendSeconds = 0.12f;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
};

/// Plays a state machine on its object's descendants while it is enabled. Deactivating the object starts it afresh.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const StateMachine> machine);
    ~Animator() override;

    float speed = 1;
    bool unscaledTime = false;

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);

    /// Jumps there without blending.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Back to the default state and the built pose, with every parameter clear.
    void Rebind();
    const std::string& CurrentState() const;

    /// For the application.
    static void UpdateAll();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback;
    std::unique_ptr<Playback> m_Playback;
};

}  // namespace hh
