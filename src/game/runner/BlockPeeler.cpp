/*
 * Colours the scoops and makes them spark, drop or lower in answer to game events. The base class
 * handles colour and sparks for every scoop; `BlockPeeler` adds the combo effect and the fall from
 * a bridge, and `BlockPeelerForklift` the movement of its stack holder. Both remember a resting
 * position when created, and come back to it on a reset or on losing control.
 */
#include "game/runner/BlockPeeler.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameManager.h"
#include "game/runner/CharacterModel.h"
#include "game/runner/Floater.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpsManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh {

void PeelerBase::OnEnable() {
    // The event reports later changes only, so the colour already in force has to be fetched here.
    SetColor(EnvironmentGenerator::Instance().CurrentActiveColor());
    Listen(ColorChanger::onChangeColor, [this](BlockColor color, int) { SetColor(color); });
    Listen(GameManager::onFeverMode, &PeelerBase::SetSparking);
    Listen(GameManager::onGameEnd, [this] { SetSparking(false); });
}

void PeelerBase::SetColor(BlockColor color) {
    const MaterialPtr& material = EnvironmentGenerator::Instance().GetMaterialForBlockColor(color);
    // The parts share the one material of that colour, so a change to it would show on all of
    // them.
    for (MeshRenderer* part : coloredParts) part->material = material;
    if (FX) FX->settings.startColor = material->color;
}

void PeelerBase::SetSparking(bool on) {
    if (!FX) return;
    if (on) {
        FX->Play();
    } else {
        FX->Stop();
    }
}

void BlockPeeler::OnCreate() { m_defPos = Object().LocalPosition(); }

void BlockPeeler::OnEnable() {
    // This override replaces the base's, so without the call the scoop would neither take the
    // colour nor spark in fever.
    PeelerBase::OnEnable();
    Listen(PowerUpsManager::onPowerUpStatus, [this](const PowerUpData& data, bool active) {
        if (data.type == PowerUpType::SizeUp) SetSparking(active);
    });
    Listen(ScoringSystem::onPerfectScore, [this](int combo, bool /*show*/) {
        // The combo caps the number of particles, so it has to be set before the effect starts: a
        // combo of 4 shows at most 4.
        comboScoreFX->settings.maxParticles = combo;
        ShowForItsDuration(*comboScoreFX);
    });
    Listen(PlayerController::EventOnBridgeFall, &BlockPeeler::Drop);
}

void BlockPeeler::Drop() {
    hull->SetEnabled(true);
    // The body has to leave kinematic mode before a torque can turn it.
    body->SetKinematic(false);
    body->AddTorque(Object().Right() * 100.0f);
    floater->Activate();
}

void BlockPeeler::ResetToDefaults() {
    // Undoes `Drop`. The floater and the physics let go before the pose is restored, so that
    // neither moves the scoop off it again.
    floater->Disable();
    body->SetKinematic(true);
    hull->SetEnabled(false);
    Object().SetLocalPosition(m_defPos);
    Object().SetLocalRotation({});
    PeelerBase::ResetToDefaults();
}

void BlockPeelerForklift::OnCreate() { defStackHolderPos = StackHolderParent->LocalPosition(); }

void BlockPeelerForklift::OnEnable() {
    PeelerBase::OnEnable();
    Listen(PlayerController::onControl, &BlockPeelerForklift::OnControl);
}

void BlockPeelerForklift::OnControl(bool inControl) {
    // Without this, a quick change of control would leave two tweens pulling the holder to
    // different places.
    Tween::CancelAll(*StackHolderParent);
    // In control the holder goes to its parent's origin in 0.5 seconds; afterwards it returns to
    // its remembered place in 0.15.
    Tween::MoveLocal(*StackHolderParent, inControl ? Vec3() : defStackHolderPos, inControl ? 0.5f : 0.15f)
        .SetEase(Ease::OutCubic);
}

}  // namespace hh
