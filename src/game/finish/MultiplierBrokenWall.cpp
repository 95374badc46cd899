/*
 * Swaps a wall's scripted cracking for physics. The animator shows damage until the break; then
 * each fragment flies on its own body until a timer freezes it. A reset restores the animator and
 * the poses recorded at creation, ready for another break.
 */
#include "game/finish/MultiplierBrokenWall.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace hh {
namespace {

constexpr float kFlightSeconds = 20;

}  // namespace

void BrokenWallPart::OnCreate() {
    m_Rb = Object().Require<RigidBody>();
    m_StartPos = Object().LocalPosition();
    m_StartRotation = Object().LocalRotation();
}

void BrokenWallPart::Break(const Vec3& point, float force) {
    // Normalized, so distance from `point` doesn't matter: each fragment gets an impulse of size
    // `force`.
    const Vec3 push = Normalized(Object().Position() - point) * force;
    // Must precede the impulse, which a kinematic body would not respond to.
    m_Rb->SetKinematic(false);
    m_Rb->AddImpulse(push);
    m_Rb->SetAngularVelocity(push);
}

void BrokenWallPart::Stop() { m_Rb->SetKinematic(true); }

void BrokenWallPart::ResetToDefaults() {
    Stop();
    Object().SetLocalPosition(m_StartPos);
    Object().SetLocalRotation(m_StartRotation);
}

void MultiplierBrokenWall::OnCreate() {
    m_Animator = Object().Require<Animator>();
    for (BrokenWallPart* part : Object().GetAllInChildren<BrokenWallPart>()) m_Parts.emplace_back(part);
}

void MultiplierBrokenWall::SetMaterial(const MaterialPtr& material) {
    for (const BrokenWallPart* part : m_Parts) part->Object().GetInChildren<MeshRenderer>()->material = material;
}

void MultiplierBrokenWall::ShowDamage(float damage) {
    if (Object().IsActiveSelf()) m_Animator->Play("Wall_breaking", damage);
}

void MultiplierBrokenWall::Break(const Vec3& point, float force) {
    // Otherwise the animation could go on posing fragments that physics now moves.
    m_Animator->SetEnabled(false);
    for (BrokenWallPart* part : m_Parts) part->Break(point, force);
    Tween::After(Object(), kFlightSeconds, [this] {
        for (BrokenWallPart* part : m_Parts) part->Stop();
    });
}

void MultiplierBrokenWall::ResetToDefaults() {
    // A timer left from the last break would freeze the fragments in the middle of the next one.
    Tween::CancelAll(Object());
    m_Animator->SetEnabled(true);
    for (BrokenWallPart* part : m_Parts) part->ResetToDefaults();
}

}  // namespace hh
