// A block's life once it has been collected.

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/Tags.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/ColorBlockModel.h"
#include "game/runner/PlayerController.h"
#include "game/track/ColorChanger.h"
#include "game/track/PickupGenerator.h"

namespace hh {
namespace {

constexpr float kGlideSeconds = 0.2f;
constexpr float kPieceGap = 0.025f;
constexpr float swayFactor = 0.05f;
// The share of the remaining way that is covered per second.
constexpr float kFollowRate = 15;
constexpr float kReviveFollowRate = 3;
constexpr float kStraightenRate = 2;
constexpr float kThrowTorque = 50;

}  // namespace

void ColorBlock::AddToStack(int stackNumber, PlayerController& controller) {
    m_Controller = controller;
    m_StackNumber = stackNumber;
    isStackPiece = true;
    moveToTarget = false;
    // The newest piece belongs at the parent's origin, and later ones push it up through
    // ShiftInStack().
    targetPos = {};
    lastPlayerX = controller.Xoffset();
    HideHelper();
    ListenAsStackPiece();
    Tween::CancelAll(Object());
    Tween::MoveLocal(Object(), {}, kGlideSeconds).SetEase(Ease::OutSine).OnComplete([this] { LandOnStack(); });
}

void ColorBlock::ListenAsStackPiece() {
    // Ends the subscriptions of an earlier stay in a stack, so that no event is handled twice.
    m_StackSpan.Renew();
    const Owner* span = &m_StackSpan;
    PlayerController::onStackPieceAdded.Subscribe(span, [this](const StackPieceInfo& info) { ShiftInStack(info, 1); });
    PlayerController::onStackPieceRemoved.Subscribe(span,
                                                    [this](const StackPieceInfo& info) { ShiftInStack(info, -1); });
    PlayerController::onAddForceToStack.Subscribe(span, [this](float force) { ProcessAddForce(force); });
    ColorChanger::onChangeColor.Subscribe(span, [this](BlockColor color, int) { SetActiveColor(color); });
    GameManager::onRevive.Subscribe(span, [this](const ReviveDetails& revive) { FreezeForRevive(revive.bufferTime); });
    // A hit on piece 3 of 5 throws 1, 2 and 3, which are at and above it, while 4 and 5 stay.
    onCollideWithObstacle.Subscribe(span, [this](int struck) {
        if (m_StackNumber <= struck) OnObstacleCollision();
    });
}

void ColorBlock::LandOnStack() {
    // Until now the glide owned the position. Shifts that came in meanwhile were added to
    // targetPos, and FollowStack() catches up with them from here.
    moveToTarget = true;
    mainCol->SetTrigger(false);
    rb->continuous = true;
    rb->SetGravity(false);
    rb->SetFrozen(true);
    rb->SetKinematic(false);
    Object().SetLocalRotation({});
    pickupGen->PickupAll();
}

void ColorBlock::ShiftInStack(const StackPieceInfo& info, float direction) {
    // Adding a piece 0.5 high raises the target by 0.525, and removing it lowers the target by the
    // same.
    targetPos.y += direction * (info.heightValue + kPieceGap);
}

void ColorBlock::FollowStack() {
    if (!m_Controller) return;
    const float dt = Time::Delta();
    const float playerX = m_Controller->Xoffset();
    // This is the old x minus the new one, so the target sways against the character's movement.
    // It is kept up during the glide too, so that landing causes no jump.
    const float swayDelta = std::exchange(lastPlayerX, playerX) - playerX;
    if (moveToTarget) {
        const Vec3 position = Object().LocalPosition();
        targetPos.x += KOB_Utilities::GetEaseInQuad(1, 40, 50, position.y) * swayDelta * swayFactor;
        // At 60 frames per second this covers a quarter of the remaining way per frame, and a
        // twentieth while reviving.
        Object().SetLocalPosition(Lerp(position, targetPos, (isReviving ? kReviveFollowRate : kFollowRate) * dt));
    }
    if (isReviving) {
        currReviveBuffer -= dt;
        isReviving = currReviveBuffer > 0;
        // The body stays kinematic until the buffer runs out, so physics cannot push it off its
        // way back.
        rb->SetKinematic(isReviving);
    }
    targetPos.x = Lerp(targetPos.x, 0.0f, kStraightenRate * dt);
}

void ColorBlock::ProcessAddForce(float baseForce) {
    // A piece that is still gliding lands first, or its glide would pull it back and freeze it in mid-air.
    Tween::CancelAll(Object(), Tween::Completion::Run);
    // This has to follow the cancelled glide, since LandOnStack() sets moveToTarget and turns
    // gravity off.
    moveToTarget = isReviving = false;
    rb->SetFrozen(false);
    rb->SetKinematic(false);
    rb->SetGravity(true);
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    // The forward push grows with the height in the stack: with a base of 2, a piece at 3 gets 6
    // and one at the origin nothing.
    rb->AddImpulse(Object().Forward() * Object().LocalPosition().y * baseForce);
    rb->AddTorqueImpulse(Object().Right() * kThrowTorque);
}

void ColorBlock::LeaveStack() {
    m_StackSpan.Renew();
    isStackPiece = canCollect = moveToTarget = false;
    Object().SetParent(nullptr);
    SetDefaultScale();
}

void ColorBlock::OnObstacleCollision() {
    // The throw reads the local height, so it has to come before LeaveStack() detaches the piece.
    ProcessAddForce(1);
    LeaveStack();
}

void ColorBlock::MakeDynamicBridgePiece() {
    Tween::CancelAll(Object(), Tween::Completion::Run);
    LeaveStack();
    rb->continuous = false;
    rb->SetKinematic(true);
    SetColliderLayer(Layers::kGround);
}

void ColorBlock::FreezeForRevive(float bufferTime) {
    rb->SetKinematic(true);
    rb->SetFrozen(true);
    Object().SetLocalRotation({});
    currReviveBuffer = bufferTime;
    // targetPos survives the throw, so the piece drifts back to its own place in the stack.
    isReviving = moveToTarget = true;
}

void ColorBlock::OnCollisionEnter(const Collision& collision) {
    if (!isStackPiece) return;
    const SceneObject& other = collision.other.Object();
    if (other.HasTag(GetTagFor(GameTags::StackObstacle))) {
        if (!m_Controller->ShieldActive()) onCollideWithObstacle.Raise(m_StackNumber);
    } else if (other.HasTag(GetTagFor(GameTags::EnvBlock))) {
        // The count runs until the block is pooled, so a piece that bounces raises the event once.
        if (totalCollisions++ == 0) EventOnTileCollided.Raise();
    } else if (other.HasTag(Tags::kDampingWall)) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
}

}  // namespace hh
