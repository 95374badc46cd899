/*
 * Wears a wall down hit by hit and swaps it for its fragments when its health runs out.
 * `OnCollisionEnter` drives each hit through `WillBreak`, `UpdateBreak` and, for the fatal one,
 * `Break`. `SendWallData` has to come before the first hit or size query, because both read
 * `m_WallData` through `value()`, which throws while it is empty.
 */
#include "game/finish/MultiplierWall.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/feedback/AudioManager.h"
#include "game/finish/MultiplierBrokenWall.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"

namespace hh {
namespace {

/// The fragments' impulse for each unit of strength.
constexpr float kFragmentForce = 250;
constexpr int kMessageSize = 70;
constexpr Vec2 kMessageOffset{0, 450};

}  // namespace

void MultiplierWallVisual::OnCreate() {
    m_Renderer = Object().Require<MeshRenderer>();
    m_Collider = Object().Require<BoxCollider>();
}

void MultiplierWallVisual::Show(const MaterialPtr& material) {
    m_Renderer->material = material;
    m_Collider->SetEnabled(true);
    Object().SetActive(true);
}

void MultiplierWallVisual::Hide() { Object().SetActive(false); }

void MultiplierWall::OnCreate() { m_Visual = Object().GetInChildren<MultiplierWallVisual>(); }

void MultiplierWall::Init() {
    ResetToDefaults();
    SetType(EChunkEnd::WALL);
}

void MultiplierWall::SendWallData(const BreakableWallData& data) {
    m_WallData = data;
    m_IsBroke = false;
    m_CurrentHealth = static_cast<float>(data.Health());
    m_Visual->Show(data.Material());
    m_BrokenWall->SetMaterial(data.Material());
    m_BrokenWall->Object().SetActive(false);
}

void MultiplierWall::ResetToDefaults() {
    m_IsBroke = false;
    m_BrokenWall->ResetToDefaults();
}

Vec3 MultiplierWall::GetAreaPos() const { return Object().Position(); }

void MultiplierWall::OnCollisionEnter(const Collision& collision) {
    const RigidBody* body = collision.other.AttachedBody();
    const IWallCollidable* piece = body ? body->Object().Get<IWallCollidable>() : nullptr;
    // A hit counts only if its collider has a body that carries an `IWallCollidable`. Once the
    // wall is broken further hits are dropped, so its score is paid once.
    if (m_IsBroke || !piece) return;

    const float strength = piece->GetStrength(m_WallData.value().Resistance());
    // Asked before `UpdateBreak`, since `WillBreak` subtracts the strength itself. With 10 health
    // and a strength of 6 the wall survives at 4; asked afterwards, it would test 4 - 6 and break.
    const bool breaks = WillBreak(strength);
    UpdateBreak(strength);
    if (breaks) Break(collision.point, strength);
}

void MultiplierWall::UpdateBreak(float strength) {
    m_CurrentHealth -= strength;
    // The share of health lost: 50 left of 200 gives 0.75. The last hit can overshoot and give
    // more than 1.
    m_BrokenWall->ShowDamage(1 - m_CurrentHealth / static_cast<float>(m_WallData.value().Health()));
}

void MultiplierWall::Break(const Vec3& hitPoint, float strength) {
    const int score = m_WallData.value().Score();
    m_IsBroke = true;
    EventOnBreak.Raise(score);
    GameManager::Instance().ShowStyledUIText(fmt::format("Wall Broke ! \n +{}", score), kMessageSize, kMessageOffset);
    AudioManager::Instance().PlayAudioClip("Thud");

    m_Visual->Hide();
    m_BrokenWall->Object().SetActive(true);
    m_BrokenWall->Break(hitPoint, kFragmentForce * strength);
}

}  // namespace hh
