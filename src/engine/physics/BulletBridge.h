#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Shape.h"

// Between the engine's types and Bullet's, which does not care about handedness. Internal to the engine.
namespace hh {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// For a box or a sphere, around the origin.
std::unique_ptr<btConvexShape> MakeConvex(const Shape& shape);

void ApplySurface(btCollisionObject& object, const Collider& collider);

/// A collider that stands still, as Bullet sees it.
struct StillObject {
    StillObject(const Collider& collider, const Shape& form);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

}  // namespace hh
