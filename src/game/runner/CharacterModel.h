#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Animator;
class ParticleSystem;

/// The root of a skin: it drives the skin's animation and effects.
class CharacterModel : public Component {
public:
    Ref<Animator> anim;
    Ref<SceneObject> trail;
    /// Its object is inactive until it plays.
    Ref<ParticleSystem> bigComboFX;

    /// `controller` is the object whose stack the kick launches.
    void Init(SceneObject& controller);
    void Reset();

    void Idle();
    void SadIdle();
    void ReadyToKick();
    void Kick();
    void SetPushing(bool pushing);
    void SetFall(bool falling);
    void SetAnimSpeed(float speed);
    void Enable();
    void Disable();
    void ActivateTrail();
    void DisableTrail();

    /// For the kick's animation, as the foot lands.
    void KickCallback();

protected:
    void OnCreate() override { Idle(); }
    void OnEnable() override;

private:
    Ref<SceneObject> m_Controller;
};

/// Switches on the object of an effect that plays when it is enabled, and off again once its duration is over.
void ShowForItsDuration(ParticleSystem& effect);

}  // namespace hh
