/*
 * Switches a body in and out of the simulation and collects what the game does to it. A `FreeBody`
 * exists exactly while the body is free, so `m_Free` is both the state and the store of velocities
 * and pushes. Setters go through `Push`, which marks it for the next `BeforeStep`; `RefreshState`
 * is the one place that creates or destroys it.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

template <class Change>
void Push(const std::unique_ptr<FreeBody>& body, Change change) {
    if (!body) return;
    change(*body);
    body->pushed = true;
}

}  // namespace

// Defined here because the header only declares `FreeBody`, and destroying the `unique_ptr` needs
// the whole type.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(m_Kinematic, kinematic) != kinematic) ChangeState();
}

void RigidBody::SetFrozen(bool frozen) {
    if (std::exchange(m_Frozen, frozen) != frozen) ChangeState();
}

void RigidBody::SetGravity(bool usesGravity) {
    m_UsesGravity = usesGravity;
    if (m_Free) m_Free->pushed = true;
}

Vec3 RigidBody::Velocity() const { return m_Free ? m_Free->velocity : Vec3(); }

Vec3 RigidBody::VelocityBeforeStep() const { return m_Free ? m_Free->velocityBeforeStep : Vec3(); }

void RigidBody::SetVelocity(const Vec3& velocity) {
    Push(m_Free, [&](FreeBody& body) { body.velocity = velocity; });
}

Vec3 RigidBody::AngularVelocity() const { return m_Free ? m_Free->angularVelocity : Vec3(); }

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    Push(m_Free, [&](FreeBody& body) { body.angularVelocity = velocity; });
}

// Acts at the centre of mass and adds no spin: an impulse of 6 on a mass of 2 adds 3 to the
// velocity.
void RigidBody::AddImpulse(const Vec3& impulse) { SetVelocity(Velocity() + impulse / mass); }

void RigidBody::AddTorqueImpulse(const Vec3& impulse) {
    Push(m_Free, [&](FreeBody& body) { body.torqueImpulse += impulse; });
}

void RigidBody::AddTorque(const Vec3& torque) {
    Push(m_Free, [&](FreeBody& body) { body.torque += torque; });
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& position) {
    Push(m_Free, [&](FreeBody& body) {
        // From the pose that the object shows, which is the one that the caller measured `position` in.
        const Quat rotation = Object().Rotation() * glm::conjugate(body.objectOffset.rotation);
        const Vec3 centerOfMass = Object().Position() - rotation * body.objectOffset.position;
        body.force += force;
        // The arm from the centre of mass crossed with the force: (0, 0, 2) applied one unit along
        // x gives a torque of (0, -2, 0).
        body.torque += glm::cross(position - centerOfMass, force);
    });
}

bool RigidBody::IsResting() const {
    // A body not yet built, or with a push still waiting, does not count as resting even if Bullet
    // has it asleep.
    return !m_Free || (m_Free->simulated && !m_Free->pushed && !m_Free->simulated->isActive());
}

void RigidBody::OnEnable() { RefreshState(); }

void RigidBody::OnDisable() { RefreshState(); }

void RigidBody::ChangeState() {
    // The flags are kept meanwhile, and `OnEnable` applies them.
    if (!IsActiveAndEnabled()) return;
    RefreshState();
    // Needed even when `RefreshState` changes nothing: going from kinematic to frozen leaves the
    // body not free, but changes which contacts it reports.
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->Retest();
}

void RigidBody::RefreshState() {
    const bool free = IsActiveAndEnabled() && !m_Kinematic && !m_Frozen;
    // Freezing a kinematic body, for one, ends here. Going on would replace a live `FreeBody` and
    // lose its motion, or remove one that does not exist.
    if (free == IsFree()) return;
    Simulation& simulation = PhysicsWorld::Get().simulation;
    if (free) {
        m_Free = std::make_unique<FreeBody>(*this);
        simulation.Add(*m_Free);
    } else {
        // Taken out of the simulation while it still exists. Its velocities and waiting pushes go
        // with it, so a body freed again starts from zero.
        simulation.Remove(*m_Free);
        m_Free.reset();
    }
}

}  // namespace hh
