#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace hh {

using Vec2 = glm::vec2;  // vectors start as zero
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;  // quaternions and matrices start as the identity
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The turn from one angle to another the shorter way round, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);
/// Zero for a vector of length 0.00001 or less.
Vec3 Normalized(const Vec3& vector);

/// Applied z, then x, then y. Positive pitch (x) looks down; positive yaw (y) turns right.
Quat FromEuler(const Vec3& degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// A half goes to the even neighbour.
int RoundToInt(float value);
/// Smooth 2D noise, roughly 0..1.
float PerlinNoise(float x, float y);

/// Truncates towards zero and stops at the type's limits; not-a-number gives 0.
template <std::signed_integral T>
constexpr T SaturatingCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// A box aligned with the axes of whatever space it is given in.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Overlaps(const Bounds& other) const;
    void Include(const Vec3& point);
    /// The smallest aligned box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A 2D rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace hh
