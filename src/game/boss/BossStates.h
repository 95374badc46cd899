#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

// What the animation states of the boss and of its chest do.
namespace hh {

/// Acts once each time its state is played, as it passes a share of the clip.
class MomentBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& /*animator*/) override { played = false; }
    void OnStateUpdate(Animator& animator, float normalizedTime) override;

protected:
    explicit MomentBehaviour(float moment) : m_Moment(moment) {}
    virtual void OnMoment(Animator& animator) = 0;

private:
    float m_Moment;
    bool played = false;
};

class Escape : public MomentBehaviour {
public:
    /// The boss is as good as gone.
    static inline Event<> EventOnEscapeAnimation;

    Escape() : MomentBehaviour(0.7f) {}

private:
    void OnMoment(Animator& /*animator*/) override { EventOnEscapeAnimation.Raise(); }
};

/// Makes the splash.
class Fall : public MomentBehaviour {
public:
    Fall() : MomentBehaviour(0.6f) {}

private:
    void OnMoment(Animator& animator) override;
};

class Open : public MomentBehaviour {
public:
    /// The chest has shown what it holds.
    static inline Event<> EventOnOpenOver;

    Open() : MomentBehaviour(0.85f) {}

private:
    void OnMoment(Animator& /*animator*/) override { EventOnOpenOver.Raise(); }
};

/// Sets off small explosions all round the boss.
class HelicopterDestroy : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, float normalizedTime) override;

private:
    float m_CurrentParticleTimer = 0;
};

}  // namespace hh
