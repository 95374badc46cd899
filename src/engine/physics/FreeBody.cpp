/*
 * Links a free body's object, the pushes gathered for it and its Bullet body. `Build` makes the
 * Bullet body around the centre of the solid colliders and keeps the object's offset from there.
 * Around each step, `BeforeStep` hands over what has changed and `AfterStep` reads the result
 * back, while `Show` turns the centre's pose into the object's. `shownVersion` ties them together:
 * when the object's local version differs from it, something other than `Show` has moved the
 * object.
 */
#include "engine/physics/FreeBody.h"

#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

// Keeps the direction and leaves shorter vectors as they are: (0, 10, 0) capped to 7 gives (0, 7,
// 0).
Vec3 Capped(const Vec3& vector, float maxLength) { return MoveTowards({}, vector, maxLength); }

}  // namespace

void FreeBody::Build() {
    SceneObject& object = owner.Object();
    // The object may be drawn between two steps. Bringing it to the end of the last one first lets
    // the colliders be measured where the simulation has them. If the game has moved it, `Show`
    // leaves it there and that pose counts.
    if (simulated) Show(1);
    simulated.reset();
    shapes.clear();
    colliders.clear();

    std::vector<Shape> forms;
    for (Collider* collider : object.GetAllInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody() != &owner) continue;
        colliders.emplace_back(collider);
        forms.push_back(Shape::Of(*collider));
    }
    // With no solid collider, a sphere at the object gives Bullet a shape to move; contact
    // response is turned off for it below.
    if (forms.empty()) forms.push_back({Shape::Kind::Sphere, object.Position(), object.Rotation(), Vec3(0.5f)});

    // The centre of mass is the plain mean of the shapes' centres, whatever their sizes: centres
    // at x = 0 and x = 2 give 1. The first shape lends its rotation.
    current = {{}, forms.front().rotation};
    for (const Shape& form : forms) {
        current.position += form.center / static_cast<float>(forms.size());
        shapes.push_back(MakeConvex(form));
    }
    previous = current;
    const Quat toBody = glm::conjugate(current.rotation);
    objectOffset = {toBody * (object.Position() - current.position), toBody * object.Rotation()};
    shownVersion = object.LocalVersion();
    shownAtRest.reset();

    // A lone shape already has the body's centre and rotation. Several are placed relative to them
    // in a compound, which only points to its children, so `shapes` must keep those alive as well.
    if (forms.size() > 1) {
        auto whole = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
        for (std::size_t i = 0; i < forms.size(); ++i) {
            whole->addChildShape(ToBullet(toBody * (forms[i].center - current.position), toBody * forms[i].rotation),
                                 shapes[i].get());
        }
        shapes.push_back(std::move(whole));
    }

    btVector3 inertia;
    shapes.back()->calculateLocalInertia(owner.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(owner.mass, nullptr, shapes.back().get(), inertia);
    info.m_startWorldTransform = ToBullet(current.position, current.rotation);
    // Bullet multiplies velocity by (1 - damping) to the power of the seconds passed, so this
    // gives a decay of exp(-drag * seconds). A drag of 0.05 becomes a damping of about 0.049.
    info.m_linearDamping = 1 - std::exp(-owner.drag);
    info.m_angularDamping = 1 - std::exp(-owner.angularDrag);
    simulated = std::make_unique<btRigidBody>(info);
    simulated->setUserPointer(this);
    // Gravity is set for each body in `BeforeStep`, and Bullet's world must not overwrite it.
    simulated->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (colliders.empty()) {
        simulated->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        ApplySurface(*simulated, *colliders.front());
    }
    if (owner.continuous) {
        const Vec3& halfSize = forms.front().halfSize;
        const float thinnest = std::min({halfSize.x, halfSize.y, halfSize.z});
        // Bullet sweeps the body only when it moves further than this in a step. A thinnest half
        // size of 0.1 gives a threshold of 0.2, the full thickness, and a swept sphere of radius
        // 0.08 that fits inside.
        simulated->setCcdMotionThreshold(2 * thinnest);
        simulated->setCcdSweptSphereRadius(0.8f * thinnest);
    }
    shapeChanged = false;
    pushed = true;
}

void FreeBody::BeforeStep(const Vec3& gravity) {
    const SceneObject& object = owner.Object();
    if (shownVersion != object.LocalVersion()) {
        shownVersion = object.LocalVersion();
        // Undoes what `Show` composes, to get from the object's pose back to that of the centre of
        // mass. The rotation comes first, since the offset has to be turned by it.
        current.rotation = object.Rotation() * glm::conjugate(objectOffset.rotation);
        current.position = object.Position() - current.rotation * objectOffset.position;
        simulated->setCenterOfMassTransform(ToBullet(current.position, current.rotation));
        pushed = true;
    }
    // A body that nothing has touched skips this and may stay asleep. The torque impulse is
    // converted only now because the world inertia depends on the pose set above. The exchanges
    // empty the sums, so that a push counts for one step.
    if (std::exchange(pushed, false)) {
        angularVelocity +=
            FromBullet(simulated->getInvInertiaTensorWorld() * ToBullet(std::exchange(torqueImpulse, {})));
        simulated->activate();
        simulated->setGravity(ToBullet(owner.UsesGravity() ? gravity : Vec3()));
        simulated->setLinearVelocity(ToBullet(velocity));
        simulated->applyCentralForce(ToBullet(std::exchange(force, {})));
        simulated->applyTorque(ToBullet(std::exchange(torque, {})));
    }
    // Pushes may have taken the spin over the limit; `AfterStep` caps what the solver makes of it.
    simulated->setAngularVelocity(ToBullet(Capped(angularVelocity, owner.maxSpin)));
    velocityBeforeStep = velocity;
    previous = current;
}

void FreeBody::AfterStep() {
    current = {FromBullet(simulated->getCenterOfMassPosition()), FromBullet(simulated->getOrientation())};
    velocity = FromBullet(simulated->getLinearVelocity());
    angularVelocity = Capped(FromBullet(simulated->getAngularVelocity()), owner.maxSpin);
    Show(1);
}

void FreeBody::Show(float fraction) {
    SceneObject& object = owner.Object();
    if (!simulated || shownVersion != object.LocalVersion()) return;  // the game has put it somewhere else
    // At rest every share of the way is the same place, which the object still shows unless something above it moved.
    const bool atRest = previous.position == current.position && previous.rotation == current.rotation;
    if (atRest && shownAtRest == object.WorldVersion()) return;
    const float share = atRest ? 1 : fraction;
    const Quat rotation = Slerp(previous.rotation, current.rotation, share);
    object.SetPosition(Lerp(previous.position, current.position, share) + rotation * objectOffset.position);
    object.SetRotation(rotation * objectOffset.rotation);
    // Read after both setters, or the next call would take this change for the game's.
    shownVersion = object.LocalVersion();
    shownAtRest = atRest ? std::optional(object.WorldVersion()) : std::nullopt;
}

Bounds FreeBody::Reach(float seconds) const {
    btVector3 min;
    btVector3 max;
    simulated->getAabb(min, max);
    // Speed counts but direction does not: 20 units per second over 0.02 seconds widens the box by
    // 1.4 on every side.
    const float margin = 1 + glm::length(velocity) * seconds;
    return {FromBullet(min) - margin, FromBullet(max) + margin};
}

}  // namespace hh
