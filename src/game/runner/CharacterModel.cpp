/*
 * Passes commands to a skin's animator and switches its effects. Poses and the kick are triggers,
 * while pushing and falling are flags that hold until cleared. A kick makes a round trip: `Kick`
 * starts the animation, which calls `KickCallback` as the foot lands, and that has the controller
 * launch the stack. `Init` has to come first, as it supplies the controller.
 */
#include "game/runner/CharacterModel.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"

namespace hh {

void CharacterModel::OnEnable() {
    Listen(ScoringSystem::onPerfectScore, [this](int combo, bool /*show*/) {
        if (combo >= ScoringSystem::Instance().MaxValue()) ShowForItsDuration(*bigComboFX);
    });
}

void CharacterModel::Init(SceneObject& controller) {
    m_Controller = controller;
    DisableTrail();
    Reset();
}

// The flags and the speed outlast a change of pose, so they are cleared as well; otherwise a
// reused model could idle while still marked as falling.
void CharacterModel::Reset() {
    SetFall(false);
    SetPushing(false);
    SetAnimSpeed(1);
    Idle();
}

void CharacterModel::Idle() { anim->SetTrigger("Idle"); }

void CharacterModel::SadIdle() { anim->SetTrigger("SadIdle"); }

void CharacterModel::ReadyToKick() { anim->SetTrigger("ReadyToKick"); }

void CharacterModel::Kick() { anim->SetTrigger("Kick"); }

void CharacterModel::SetPushing(bool pushing) { anim->SetBool("Push", pushing); }

void CharacterModel::SetFall(bool falling) { anim->SetBool("Fall", falling); }

void CharacterModel::SetAnimSpeed(float speed) { anim->speed = speed; }

void CharacterModel::Enable() { anim->SetEnabled(true); }

void CharacterModel::Disable() { anim->SetEnabled(false); }

void CharacterModel::ActivateTrail() { trail->SetActive(true); }

void CharacterModel::DisableTrail() { trail->SetActive(false); }

void CharacterModel::KickCallback() { m_Controller->Require<PlayerController>().ActuallyKickStack(); }

void ShowForItsDuration(ParticleSystem& effect) {
    SceneObject& object = effect.Object();
    // If the effect is still showing, its pending switch-off runs now. The object then really goes
    // from off to on, which starts the effect afresh, and the old timer cannot cut it short.
    Tween::CancelAll(object, Tween::Completion::Run);
    object.SetActive(true);
    Tween::After(object, effect.settings.duration, [&object] { object.SetActive(false); });
}

}  // namespace hh
