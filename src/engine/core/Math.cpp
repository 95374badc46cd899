/*
 * Implements the angle, rotation, vector and box helpers. Angles pass through `WrapDegrees` to
 * find the shorter turn, and directions through `Normalized`, whose zero result marks a vector too
 * short to have a direction.
 */
#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

namespace hh {
namespace {

constexpr float kTiny = 1e-5f;

// -90 becomes 270. A tiny negative angle would round to 360 itself, so results that close to a
// full turn become 0.
float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

// From 350 to 10 the difference of -340 wraps to 20. A half turn is always 180, never -180.
float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Returning `to` itself lands exactly on the target. The zero test matters for a negative
    // `maxDistance`, which would otherwise divide by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3();
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn; it all goes to yaw.
    const bool upright = level < 1e-4f;
    const float yaw = upright ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // Both heights carry the same factor, the cosine of the pitch, which cancels out in `atan2`.
    const float roll = upright ? 0 : std::atan2(right.y, up.y);
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward` here, so another sideways axis is needed. Flattening
    // `kRight` works unless `z` lies close to it, where `kUp` serves instead.
    if (x == Vec3()) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

int RoundToInt(float value) { return SaturatingCast<int>(std::nearbyint(value)); }

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2(x, y)); }

// Boxes that merely touch count as overlapping.
bool Bounds::Overlaps(const Bounds& other) const {
    return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
           min.y <= other.max.y && max.y >= other.min.y;
}

// A default box already contains the origin, so start from a first point to fit points tightly.
void Bounds::Include(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up each axis's furthest reach: a half size of 1 turned 45 degrees about
    // y reaches 1.414 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace hh
