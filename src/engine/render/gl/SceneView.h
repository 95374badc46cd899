#pragma once

#include <array>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace hh::gl {

/// The space that a view and projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) m_Planes[i] = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    }

    /// May say yes to a box just outside a corner.
    bool Sees(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 half = box.Size() * 0.5f;
        return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

    /// For what lies infinitely far, as seen from the eye: whether some direction in the box points into the view.
    bool SeesDirections(const Bounds& box) const {
        const Vec3 center = box.Center();
        const Vec3 half = box.Size() * 0.5f;
        // The four sides, which pass through the eye; the near and far planes do not bound directions.
        return std::all_of(m_Planes.begin(), m_Planes.begin() + 4, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> m_Planes;
};

/// One look at the world: from where, and in what light.
struct SceneView {
    struct Haze {
        Color color;
        /// Both as (scale, offset): of the distance ahead, and of the height.
        Vec2 byDepth;
        Vec2 byHeight;
    };

    struct Shadows {
        Mat4 viewProjection;
        float texelSize = 0;  // in world units
        float distance = 0;
    };

    Mat4 view;
    Mat4 projection;
    Vec3 eye;
    Vec3 toSun = glm::normalize(Vec3(0.4f, 0.8f, -0.45f));
    Color sun;
    Color ambient{0.66f, 0.68f, 0.76f};
    std::optional<Haze> haze;
    std::optional<Shadows> shadows;

    /// The camera's right, up or forward, in the world.
    Vec3 Axis(int index) const { return {view[0][index], view[1][index], view[2][index]}; }
    float DepthOf(const Vec3& point) const { return glm::dot(point - eye, Axis(2)); }
    /// 1 where there is no haze, and 0 where there is nothing else.
    float ClearnessAt(const Vec3& point) const {
        return haze ? 1 - Clamp01(DepthOf(point) * haze->byDepth.x + haze->byDepth.y) : 1;
    }
};

}  // namespace hh::gl
