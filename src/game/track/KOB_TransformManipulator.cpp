/*
 * Animates a prop around the pose it had at creation. OnEnable starts the plain move and rotate
 * types, while the trigger types wait for OnTriggerEnter, which rolls the chance and calls Fire
 * after a short delay. Routines set the timing and start one tween per leg through Slide or Turn,
 * which compute each pose from the default one. OnDisable cancels both routines and tweens, then
 * restores pose, trigger and body flags, so that the next enable starts afresh.
 */
#include "game/track/KOB_TransformManipulator.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "game/base/KOB_Utilities.h"
#include "game/track/PlayerTrigger.h"

namespace hh {
namespace {

constexpr float kSlowestSeconds = 3;
constexpr float kStepShare = 0.25f;
constexpr float kSwingPause = 0.2f;
constexpr float kMinTriggerDelay = 0.1f;
constexpr float kMaxTriggerDelay = 0.2f;

}  // namespace

// Records the pose and the body's flags before anything here can change them. The trigger and the
// body are both optional. If the object has several trigger boxes, the last one found is used.
void KOB_TransformManipulator::OnCreate() {
    _defPos = Object().LocalPosition();
    _defRot = Object().LocalRotation();
    for (const auto& component : Object().Components()) {
        auto* box = dynamic_cast<BoxCollider*>(component.get());
        if (box && box->IsTrigger()) _TriggerCollider = box;
    }
    rb = Object().Get<RigidBody>();
    if (!rb) return;
    defRbGravityVal = rb->UsesGravity();
    defRbIsKinematicVal = rb->IsKinematic();
}

void KOB_TransformManipulator::OnEnable() {
    if (_type == ManipulationType::Move) StartMovement();
    if (_type == ManipulationType::Rotate) StartRotation();
}

void KOB_TransformManipulator::OnDisable() {
    // Tweens outlive a deactivation, and would move the prop again.
    StopAllRoutines();
    Tween::CancelAll(Object());
    // The body is kinematic while the pose is put back, so that physics does not move it. Its own
    // flags return only afterwards.
    if (rb) rb->SetKinematic(true);
    Object().SetLocalPosition(_defPos);
    Object().SetLocalRotation(_defRot);
    // Rearms the trigger that OnTriggerEnter switched off.
    if (_TriggerCollider) _TriggerCollider->SetEnabled(true);
    if (!rb) return;
    rb->SetGravity(defRbGravityVal);
    rb->SetKinematic(defRbIsKinematicVal);
}

void KOB_TransformManipulator::OnTriggerEnter(Collider& other) {
    if (!_TriggerCollider || !_TriggerCollider->IsEnabled() || !IsOfPlayerBody(other)) return;
    // Switched off before the chance is rolled, so a failed roll is final until the component is
    // disabled and enabled again.
    _TriggerCollider->SetEnabled(false);
    // The comparison relies on the order of ManipulationType: the types that need a trigger must
    // stay after the others.
    if (_type < ManipulationType::OnTriggerMove || !KOB_Utilities::GetChance(_onTriggerChance)) return;
    Tween::After(Object(), Random::Shared().RangeF(kMinTriggerDelay, kMaxTriggerDelay), [this] { Fire(); });
}

void KOB_TransformManipulator::Fire() {
    if (_type == ManipulationType::OnTriggerMove) {
        StartMovement();
    } else if (_type == ManipulationType::OnTriggerRotate) {
        StartRotation();
    } else if (rb) {
        // It waits as a kinematic body, since a free one would not follow its platform into place.
        rb->SetKinematic(false);
        rb->SetGravity(true);
    }
}

void KOB_TransformManipulator::StartMovement() {
    switch (_moveType) {
        case MoveType::Sin:
            StartRoutine(MoveBackAndForth(Ease::InOutSine, Ease::InOutSine));
            break;
        case MoveType::SuddenInSlowBack:
            StartRoutine(MoveBackAndForth(Ease::OutExpo, Ease::Linear));
            break;
        case MoveType::Step:
            StartRoutine(MoveInSteps());
            break;
        case MoveType::Once:
            StartRoutine(MoveOnce());
            break;
    }
}

// The wait after each tween equals its length, so the legs never overlap. Both ends are computed
// afresh from the default pose, not from where the prop happens to be.
Routine KOB_TransformManipulator::MoveBackAndForth(Ease outward, Ease back) {
    const float seconds = Duration();
    co_await Wait::Seconds(_startDelay);
    while (true) {
        Slide(0, Distance(), seconds, outward);
        co_await Wait::Seconds(seconds);
        Slide(Distance(), 0, seconds, back);
        co_await Wait::Seconds(seconds);
    }
}

Routine KOB_TransformManipulator::MoveInSteps() {
    const float step = Distance() * kStepShare;
    // With a count of 0 both turning points would coincide, the second test would win, and the
    // prop would step backwards without end.
    const int count = std::max(_moveStepCount, 1);
    co_await Wait::Seconds(_startDelay);
    // Each step is measured from the default pose, so the prop cannot drift.
    for (int taken = 0, direction = 1;; taken += direction) {
        // The direction flips at either end. With a distance of 12 and a count of 2, a step is 3
        // and the prop goes 0, 3, 6, 3, 0.
        if (taken == 0) direction = 1;
        if (taken == count) direction = -1;
        const float from = step * static_cast<float>(taken);
        Slide(from, from + step * static_cast<float>(direction), _stepTime, Ease::Linear);
        co_await Wait::Seconds(_stepTime + _stepWait);
    }
}

Routine KOB_TransformManipulator::MoveOnce() {
    co_await Wait::Seconds(_startDelay);
    Slide(0, Distance(), Duration(), _onTriggerEaseType);
}

void KOB_TransformManipulator::StartRotation() {
    const bool isRandom = _rotType == RotateType::RandomSpeed;
    // The random angle is drawn once per start and kept for each turn. As a turn takes a fixed
    // time, a larger angle means a faster spin.
    StartRoutine(Rotate(isRandom ? Random::Shared().RangeF(minRot, maxRot) : _rotAngle));
}

Routine KOB_TransformManipulator::Rotate(float degrees) {
    const float seconds = _rotType == RotateType::Step ? _stepTime : Duration();
    co_await Wait::Seconds(_startDelay);
    for (float angle = 0;;) {
        Turn(angle, angle + degrees, seconds);
        // Leaves without waiting, as the tween finishes on its own.
        if (_rotType == RotateType::Once) break;
        // Wrapping keeps the angle small over a long run: 270 plus 90 becomes 0, which is the same
        // pose.
        angle = std::fmod(angle + degrees, 360.0f);
        co_await Wait::Seconds(seconds);
        if (_rotType == RotateType::HalfAndBack) {
            // The next turn undoes this one: with 90 degrees the prop swings from 0 to 90 and back
            // to 0.
            degrees = -degrees;
            co_await Wait::Seconds(kSwingPause);
        }
        if (_rotType == RotateType::Step) co_await Wait::Seconds(_stepWait);
    }
}

void KOB_TransformManipulator::Slide(float from, float to, float seconds, Ease ease) {
    const auto place = [this](float distance) { Object().SetLocalPosition(_defPos + Axis() * distance); };
    Tween::Value(Object(), from, to, seconds, place).SetEase(ease);
}

void KOB_TransformManipulator::Turn(float from, float to, float seconds) {
    // Multiplied on the right, the turn is about the prop's own axis in its default pose, whereas
    // Slide moves along the axes of the parent.
    const auto turn = [this](float degrees) { Object().SetLocalRotation(_defRot * AngleAxis(degrees, Axis())); };
    const bool isTriggered = _type == ManipulationType::OnTriggerRotate;
    Tween::Value(Object(), from, to, seconds, turn).SetEase(isTriggered ? _onTriggerEaseType : Ease::Linear);
}

Vec3 KOB_TransformManipulator::Axis() const {
    // Must keep the order of OnAxis, whose value is the index.
    const std::array axes{kRight, kUp, kForward, -kRight, -kUp, -kForward};
    return axes.at(static_cast<std::size_t>(_axis));
}

// Gives 3, 1.5 or 0.75 seconds for Low, Medium and Fast.
float KOB_TransformManipulator::Duration() const { return kSlowestSeconds / static_cast<float>(_speed); }

float KOB_TransformManipulator::Distance() const {
    // The other enumerators are themselves distances; the value of Custom is just a marker and is
    // not used as one.
    return _moveAmt == MoveAmount::Custom ? _customMoveAmount : static_cast<float>(_moveAmt);
}

}  // namespace hh
