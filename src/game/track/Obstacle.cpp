/*
 * Folds an obstacle flat and switches off its main collider when fever starts, when the player
 * revives nearby or, if so configured, when the player touches it. Each of these ends in
 * `CloseObstacle`, and `OnEnable` undoes the result, so that a reused copy starts upright, solid
 * and opaque.
 */
#include "game/track/Obstacle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/Tags.h"
#include "game/flow/GameManager.h"
#include "game/track/PlayerTrigger.h"

namespace hh {
namespace {

constexpr float kFoldedScale = 0.12f;
constexpr float kFoldSeconds = 0.5f;
constexpr float kFadedAlpha = 0.5f;

}  // namespace

void Obstacle::OnCreate() {
    defScale = Object().LocalScale();
    // A body that the object already has keeps its own settings.
    if (Object().Get<RigidBody>()) return;
    auto& body = Object().Add<RigidBody>();
    body.SetKinematic(true);
    body.SetGravity(false);
}

void Obstacle::OnEnable() {
    Listen(GameManager::onFeverMode, [this](bool isOn) {
        if (!isOn || !hideForFever) return;
        CloseIfPlayerWithin(static_cast<float>(GameManager::Instance().GetFeverModeParams().totalDistancetoBeInvolved));
    });
    Listen(GameManager::onRevive,
           [this](const ReviveDetails& revive) { CloseIfPlayerWithin(revive.distanceInvolved); });

    // A fold from the last use may still be under way.
    m_Fold.Cancel();
    mainCol->SetEnabled(true);
    Object().SetLocalScale(defScale);
    entered = false;
    SetAlpha(1);
}

void Obstacle::CloseObstacle() {
    // Tweens already running on the object would otherwise compete with the fold for its scale.
    Tween::CancelAll(Object());
    m_Fold = Tween::ScaleY(Object(), kFoldedScale, kFoldSeconds);
    // The collider goes at once, not after the half second that the fold takes.
    mainCol->SetEnabled(false);
}

void Obstacle::SetAlpha(float val) {
    if (mr) mr->SetAlpha(val);
}

void Obstacle::CloseIfPlayerWithin(float distance) {
    const SceneObject* player = GameManager::Instance().LocalPlayer();
    if (player && glm::distance(player->Position(), Object().Position()) <= distance) CloseObstacle();
}

void Obstacle::OnTriggerEnter(Collider& other) {
    // `entered` lets the trigger fold it once per use, however many player colliders come in.
    if (OnTriggerClose && !entered && IsPlayerTagged(other)) {
        entered = true;
        CloseObstacle();
    } else if (fadeWhenClose && other.Object().HasTag(Tags::kMainCamera)) {
        SetAlpha(kFadedAlpha);
    }
}

}  // namespace hh
