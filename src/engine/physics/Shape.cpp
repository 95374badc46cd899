/*
 * Answers whether and when two collider shapes meet, without the help of a physics library.
 * `Shape::Of` flattens a collider and its object's transform into world-space values, and
 * `FirstOverlap` then picks a test by kind: separating axes for two boxes, stepwise advance where
 * a sphere takes part. Both tests treat the given position as the end of the motion, so share 0
 * lies a whole `motion` earlier and 1 is the present. `SurelyOverlap` is a shortcut for boxes that
 * looks at the present alone.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr float kTouchTolerance = 0.002f;
/// How deep a centre must lie for `SurelyOverlap`: far more than the tolerance, and than the rounding of the positions
/// of a long track.
constexpr float kSureDepth = 0.05f;

/// Two boxes overlap exactly while no axis of theirs, and no cross of two such axes, separates them.
std::optional<float> BoxAgainstBox(const Shape& a, const Vec3& motion, const Shape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    // Where `a` began, seen from `b`; from here on only `a` moves.
    const Vec3 start = a.center - motion - b.center;
    float enter = 0;
    float leave = 1;
    const auto stillPossible = [&](const Vec3& axis) {
        // The sum of both boxes' half extents along the axis. Taking off the tolerance lets boxes
        // that merely touch pass as apart.
        const float reach = glm::dot(glm::abs(axis * axesA), a.halfSize) +
                            glm::dot(glm::abs(axis * axesB), b.halfSize) - kTouchTolerance;
        const float offset = glm::dot(start, axis);
        const float speed = glm::dot(motion, axis);
        if (std::abs(speed) < 1e-6f) return std::abs(offset) < reach;
        // The way is narrowed to the shares during which this axis does not separate the boxes.
        // With reach 1, offset -3 and speed 4, `enter` becomes (-1 + 3) / 4 = 0.5 and `leave` (1 +
        // 3) / 4 = 1. Giving the edge the sign of the speed keeps the entry the earlier of the
        // two.
        const float edge = std::copysign(reach, speed);
        enter = std::max(enter, (-edge - offset) / speed);
        leave = std::min(leave, (edge - offset) / speed);
        return enter < leave;
    };

    for (int i = 0; i < 3; ++i) {
        if (!stillPossible(axesA[i]) || !stillPossible(axesB[i])) return std::nullopt;
    }
    for (int i = 0; i < 9; ++i) {
        const Vec3 cross = glm::cross(axesA[i / 3], axesB[i % 3]);
        // Nearly parallel axes have a cross close to zero, which has no usable direction to
        // normalize.
        if (glm::dot(cross, cross) > 1e-4f && !stillPossible(glm::normalize(cross))) return std::nullopt;
    }
    return enter;
}

/// Advances by the gap that is left, which can never skip an overlap.
std::optional<float> SphereAgainst(const Shape& sphere, const Vec3& motion, const Shape& other) {
    constexpr float kSmallestStride = 0.05f;
    const float length = glm::length(motion);
    for (float t = 0;;) {
        const Vec3 center = sphere.center - motion * (1 - t);
        const float gap = glm::distance(center, other.NearestTo(center)) - sphere.halfSize.x;
        if (gap < -kTouchTolerance) return t;
        // Gives up once the way left is too short to close the gap. The negated comparison also
        // ends the loop if the gap is NaN, and the length test keeps the division below from
        // dividing by zero.
        if (t >= 1 || !(gap < length * (1 - t)) || length == 0) return std::nullopt;
        // Over a length of 2, a gap of 0.5 moves `t` on by 0.25, and one of 0.01 by 0.025, since
        // the smallest stride keeps the steps from shrinking to nothing.
        t = std::min(1.0f, t + std::max(gap, kSmallestStride) / length);
    }
}

/// A box overlaps another by at least `kSureDepth` on every axis while its centre lies that deep inside it.
bool HoldsCenterDeep(const Shape& box, const Vec3& point) {
    const Vec3 local = glm::abs(glm::conjugate(box.rotation) * (point - box.center));
    return glm::all(glm::lessThan(local, box.halfSize - kSureDepth));
}

}  // namespace

Shape Shape::Of(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const Mat4& matrix = object.WorldMatrix();
    // The lengths of the matrix's columns, so a mirrored axis still gives a positive scale.
    const Vec3 scale(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2])));
    Shape shape{Kind::Box, object.TransformPoint(collider.center), object.Rotation()};

    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape.halfSize = box->size * scale / 2.0f;
        shape.bounds = Bounds{box->center - box->size / 2.0f, box->center + box->size / 2.0f}.Transformed(matrix);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape.kind = Kind::Sphere;
        shape.halfSize = Vec3(sphere->radius * std::max({scale.x, scale.y, scale.z}));
        shape.bounds = {shape.center - shape.halfSize, shape.center + shape.halfSize};
    } else {
        const MeshPtr& mesh = dynamic_cast<const MeshCollider&>(collider).mesh;
        shape.kind = Kind::Triangles;
        shape.bounds = (mesh ? mesh->LocalBounds() : Bounds()).Transformed(matrix);
    }
    return shape;
}

Vec3 Shape::NearestTo(const Vec3& point) const {
    if (kind == Kind::Sphere) return MoveTowards(center, point, halfSize.x);
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
}

std::optional<float> FirstOverlap(const Shape& a, const Vec3& motion, const Shape& b) {
    if (a.kind == Shape::Kind::Triangles || b.kind == Shape::Kind::Triangles) return std::nullopt;
    if (a.kind == Shape::Kind::Sphere) return SphereAgainst(a, motion, b);
    // Seen from `a`, the sphere `b` made the opposite motion, and the share of the way stays the
    // same.
    if (b.kind == Shape::Kind::Sphere) return SphereAgainst(b, -motion, a);
    return BoxAgainstBox(a, motion, b);
}

bool SurelyOverlap(const Shape& a, const Shape& b) {
    if (a.kind != Shape::Kind::Box || b.kind != Shape::Kind::Box) return false;
    return HoldsCenterDeep(b, a.center) || HoldsCenterDeep(a, b.center);
}

}  // namespace hh
