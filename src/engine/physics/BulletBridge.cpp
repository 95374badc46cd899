/*
 * Builds Bullet's shapes and objects from the engine's colliders. Boxes and spheres are made
 * around the origin and placed by a transform, while meshes are baked into world-space triangles.
 * `StillObject` keeps the triangles, the shape and the object together because Bullet only points
 * from one to the next; their order as members destroys the object first and the triangles last.
 */
#include "engine/physics/BulletBridge.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

/// A thin piece slips through a bare triangle, so each is sunk by this much and given a skin as thick.
constexpr float kTriangleSkin = 0.25f;

std::unique_ptr<btTriangleMesh> WorldTriangles(const MeshCollider& collider) {
    auto triangles = std::make_unique<btTriangleMesh>();
    if (!collider.mesh) return triangles;
    const MeshData& data = collider.mesh->Data();
    // The corners hold the pose of this moment, so a collider that moves needs its triangles built
    // again.
    const auto corner = [&](std::size_t i) {
        return collider.Object().TransformPoint(data.vertices[data.indices[i]].position);
    };
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const Vec3 a = corner(i);
        const Vec3 b = corner(i + 1);
        const Vec3 c = corner(i + 2);
        // Sinking goes against the normal, by as much as the margin set in `StillObject`, so the
        // skin's outer side lies on the true surface. A zero sink means no normal to go by, and
        // that triangle is left out.
        const Vec3 sink = Normalized(glm::cross(b - a, c - a)) * -kTriangleSkin;
        if (sink != Vec3()) triangles->addTriangle(ToBullet(a + sink), ToBullet(b + sink), ToBullet(c + sink));
    }
    return triangles;
}

}  // namespace

std::unique_ptr<btConvexShape> MakeConvex(const Shape& shape) {
    // Keeps a flat box from having no thickness at all. For a sphere, x holds the radius.
    const Vec3 halfSize = glm::max(shape.halfSize, 0.01f);
    if (shape.kind == Shape::Kind::Sphere) return std::make_unique<btSphereShape>(halfSize.x);
    return std::make_unique<btBoxShape>(ToBullet(halfSize));
}

// Bullet multiplies the two surfaces' values, so square roots make that their geometric mean.
void ApplySurface(btCollisionObject& object, const Collider& collider) {
    // For example, 0.25 against 1 becomes 0.5 times 1, which is 0.5.
    object.setFriction(std::sqrt(collider.friction));
    object.setRestitution(std::sqrt(collider.bounciness));
}

StillObject::StillObject(const Collider& collider, const Shape& form) {
    // The kind `Triangles` must come only from a `MeshCollider`, since the cast below does not
    // check.
    if (form.kind != Shape::Kind::Triangles) {
        shape = MakeConvex(form);
        object.setWorldTransform(ToBullet(form.center, form.rotation));
    } else if (triangles = WorldTriangles(static_cast<const MeshCollider&>(collider));
               triangles->getNumTriangles() > 0) {
        shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
        shape->setMargin(kTriangleSkin);
    } else {
        // With no mesh or no usable triangles, the object still gets a shape, one that touches
        // nothing.
        shape = std::make_unique<btEmptyShape>();
    }
    object.setCollisionShape(shape.get());
    object.setActivationState(ISLAND_SLEEPING);
    ApplySurface(object, collider);
}

}  // namespace hh
