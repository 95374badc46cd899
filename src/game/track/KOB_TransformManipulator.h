#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace hh {

class RigidBody;

/// Moves or turns a prop, from the start or once the character touches its trigger. Disabling it restores the pose that
/// the template gave it.
class KOB_TransformManipulator : public Component {
public:
    enum class ManipulationType { Static, Move, Rotate, OnTriggerMove, OnTriggerRotate, OnTriggerFreeFall };
    enum class OnAxis { X, Y, Z, NX, NY, NZ };
    enum class MoveType { Sin, SuddenInSlowBack, Step, Once };
    enum class RotateType { Normal, HalfAndBack, Step, Once, RandomSpeed };
    /// Moves or turns in three seconds.
    enum class Speed { Low = 1, Medium = 2, Fast = 4 };
    /// The distance of a move, except for `Custom`.
    enum class MoveAmount { Small = 7, Medium = 12, Large = 17, Custom = 18 };

    ManipulationType _type = ManipulationType::Static;
    OnAxis _axis = OnAxis::X;
    MoveType _moveType = MoveType::Sin;
    RotateType _rotType = RotateType::Normal;
    Speed _speed = Speed::Medium;
    MoveAmount _moveAmt = MoveAmount::Medium;
    float _rotAngle = 0;  // per turn
    float _startDelay = 0;
    float _stepTime = 0;
    float _stepWait = 0;
    int _moveStepCount = 1;  // each a quarter of the distance
    float _customMoveAmount = 0;
    int _onTriggerChance = 100;  // percent
    Ease _onTriggerEaseType = Ease::Linear;
    // The range of the angle for `RandomSpeed`.
    float minRot = 0;
    float maxRot = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Fire();
    void StartMovement();
    void StartRotation();
    Routine MoveBackAndForth(Ease outward, Ease back);
    Routine MoveInSteps();
    Routine MoveOnce();
    Routine Rotate(float degrees);
    // Both count from the default pose.
    void Slide(float from, float to, float seconds, Ease ease);
    void Turn(float from, float to, float seconds);

    Vec3 Axis() const;
    float Duration() const;
    float Distance() const;

    Vec3 _defPos;
    Quat _defRot;
    Ref<Collider> _TriggerCollider;
    Ref<RigidBody> rb;
    bool defRbGravityVal = false;
    bool defRbIsKinematicVal = false;
};

}  // namespace hh
