#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace hh {

class Collider;

/// A collider's form in world space at one moment. Internal to the engine.
struct Shape {
    enum class Kind { Box, Sphere, Triangles };

    static Shape Of(const Collider& collider);

    /// The point of the shape that is nearest to `point`, which is `point` itself inside it.
    Vec3 NearestTo(const Vec3& point) const;

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;  // a sphere's radius on every axis
    Bounds bounds;
};

/// `a` has come to where it is by `motion`, while `b` stood still. Gives the share of that way at which they first
/// overlapped, if they did. Merely touching does not count, and triangles overlap nothing.
std::optional<float> FirstOverlap(const Shape& a, const Vec3& motion, const Shape& b);

/// Whether two boxes overlap for certain where they are now, since the centre of one lies deep inside the other: then
/// `FirstOverlap` finds them overlapping too, whatever the motion. Much cheaper, and false where in doubt.
bool SurelyOverlap(const Shape& a, const Shape& b);

}  // namespace hh
