#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

struct FreeBody;

/// Makes one thing of the colliders at and below its object. It is in one of three states:
/// - kinematic: goes where its object goes, pushes free bodies, and never collides with the still world;
/// - frozen: goes where its object goes and pushes nothing, but reports collisions with whatever it runs into, other
///   frozen bodies aside;
/// - free: moved by the simulation in world space, whatever its parent does, and drawn between steps. Setting its
///   object's pose teleports it.
/// Only free bodies cost the solver anything.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    // Read when the body becomes free.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxSpin = 7;  // radians per second
    /// For fast bodies: contacts are found along the whole path of a step, in any state.
    bool continuous = false;

    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);
    /// Every axis of position and rotation. Kinematic wins over frozen.
    bool IsFrozen() const { return m_Frozen; }
    void SetFrozen(bool frozen);
    bool IsFree() const { return m_Free != nullptr; }
    bool UsesGravity() const { return m_UsesGravity; }
    void SetGravity(bool usesGravity);

    // Motion, in world space. Unless the body is free, velocities read as zero and pushes do nothing.
    Vec3 Velocity() const;
    /// As the last step began: in a contact, the velocity that it struck with.
    Vec3 VelocityBeforeStep() const;
    void SetVelocity(const Vec3& velocity);
    /// Radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    void AddImpulse(const Vec3& impulse);
    void AddTorqueImpulse(const Vec3& impulse);
    /// Forces last for the next step.
    void AddTorque(const Vec3& torque);
    void AddForceAtPosition(const Vec3& force, const Vec3& position);
    /// Not free, or asleep.
    bool IsResting() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;

    void ChangeState();
    void RefreshState();

    std::unique_ptr<FreeBody> m_Free;
    bool m_Kinematic = false;
    bool m_Frozen = false;
    bool m_UsesGravity = true;
};

}  // namespace hh
