#pragma once

#include <optional>
#include <vector>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace hh {

/// A rigid body while it is free. Pushes gather here and reach Bullet at the next step, so that it does not matter in
/// which order a body is freed, made solid and thrown. Internal to the engine.
struct FreeBody {
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    explicit FreeBody(RigidBody& body) : owner(body) {}

    /// Makes `simulated` from the body's solid colliders as they are now.
    void Build();
    /// Passes the gathered pushes on, and a pose that the game has set.
    void BeforeStep(const Vec3& gravity);
    void AfterStep();
    /// Puts the object that share of the way through the last step.
    void Show(float fraction);
    /// The space that the next step may take it through.
    Bounds Reach(float seconds) const;

    RigidBody& owner;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 torqueImpulse;
    Vec3 force;
    Vec3 torque;
    bool pushed = true;
    bool shapeChanged = true;
    int slot = -1;

    Vec3 velocityBeforeStep;
    Pose previous;  // of the centre of mass
    Pose current;
    Pose objectOffset;  // the object's pose, seen from the centre of mass
    std::uint32_t shownVersion = 0;
    std::optional<std::uint32_t> shownAtRest;  // the object's world version when it last showed the body at rest

    std::vector<Ref<Collider>> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // the last is the whole
    std::unique_ptr<btRigidBody> simulated;
};

}  // namespace hh
