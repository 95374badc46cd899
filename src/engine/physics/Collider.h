#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace hh {

class RigidBody;
struct ColliderProxy;

/// A shape that touches others while it is enabled. It follows its object's world pose and scale, and belongs to the
/// nearest `RigidBody` at or above that object; with none it is part of the still world.
///
/// Two colliders of different bodies, on layers that meet, give trigger contacts if either is a trigger and either has
/// a body; otherwise they collide if either's body is not kinematic. The enabled components of the collider's object
/// hear the contact, and so do those of its body's object.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 center;
    float friction = 0.6f;
    float bounciness = 0;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);
    RigidBody* AttachedBody() const;
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidBody;

    void Retest();
    void ReshapeBody() const;

    std::unique_ptr<ColliderProxy> m_Proxy;  // made when it is first enabled
    bool m_IsTrigger = false;
};

// Set a shape's measures before it is enabled. To resize it later, scale its object.

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1)) : size(size) {}

    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

    float radius;
};

/// Solid triangles for ground that bends. It notices when its mesh changes. Only free bodies and casts touch it.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = nullptr) : mesh(std::move(mesh)) {}

    MeshPtr mesh;
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  // from `other` towards the listener
    /// The listener's body's velocity less the other's, before the step resolved the contact.
    Vec3 relativeVelocity;
};

}  // namespace hh
