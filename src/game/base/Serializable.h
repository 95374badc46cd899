/*
 * Copies the engine's vectors and quaternions into records of plain floats and back.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace hh {

/// A vector as a plain record, for storing.
struct Vector3Serializable {
    Vector3Serializable() = default;
    Vector3Serializable(const Vec3& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    // Explicit, unlike the constructor above, so a record does not turn into a Vec3 unnoticed.
    explicit operator Vec3() const { return {x, y, z}; }

    static std::vector<Vec3> GetVector3List(const std::vector<Vector3Serializable>& list) {
        std::vector<Vec3> vectors;
        vectors.reserve(list.size());
        for (const Vector3Serializable& item : list) vectors.emplace_back(item.x, item.y, item.z);
        return vectors;
    }

    float x = 0;
    float y = 0;
    float z = 0;
};

struct QuaternionSerializable {
    QuaternionSerializable(float rX, float rY, float rZ, float rW) : x(rX), y(rY), z(rZ), w(rW) {}
    QuaternionSerializable(const Quat& rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}

    // Quat's constructor takes w first, while the fields and ToString have it last.
    operator Quat() const { return {w, x, y, z}; }
    std::string ToString() const { return fmt::format("[{}, {}, {}, {}]", x, y, z, w); }

    // Without defaults, and without a default constructor: a record must be given its rotation
    // when it is made.
    float x;
    float y;
    float z;
    float w;
};

}  // namespace hh
