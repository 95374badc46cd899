#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/render/Mesh.h"

namespace hh {

/// Models a mesh from coloured solids. Each solid is centred on the current placement, and round ones stand along y:
///
///     MeshBuilder().Paint(kWood).Box({2, 1, 1}).At({0, 1, 0}).Paint(kGold).Sphere(0.3f).Build();
class MeshBuilder {
public:
    /// Places the solids that follow. Each call replaces the last.
    MeshBuilder& At(const Vec3& position, const Vec3& eulerAngles = {}, const Vec3& scale = Vec3(1));
    MeshBuilder& Paint(const Color& color);
    /// Gives the round solids that follow this share of their segments, for a cheaper likeness of the same shape.
    MeshBuilder& Coarsen(float share);

    MeshBuilder& Box(const Vec3& size);
    /// One segment gives a cheap bevel that is only shaded round; more round the outline too.
    MeshBuilder& RoundedBox(const Vec3& size, float radius, int segments = 1);
    MeshBuilder& Sphere(float radius, int segments = 12);
    MeshBuilder& Cylinder(float radius, float height, int segments = 12);
    MeshBuilder& Cone(float bottomRadius, float topRadius, float height, int segments = 12);
    /// `height` includes the caps.
    MeshBuilder& Capsule(float radius, float height, int segments = 12);
    MeshBuilder& Torus(float ringRadius, float tubeRadius, int segments = 16);
    /// Spins a profile of (radius, y) points, bottom to top, around y. Sharp corners stay creased.
    MeshBuilder& Lathe(std::span<const Vec2> profile, int segments = 12);
    /// A simple polygon in x and y, convex or not, thickened along z.
    MeshBuilder& Extrude(std::span<const Vec2> outline, float depth);
    /// In x and z, facing up, with uv from 0 to 1.
    MeshBuilder& Plane(const Vec2& size, const Int2& cells = {1, 1});
    /// Corners clockwise from the front, with uv (0, 0), (0, 1), (1, 1), (1, 0).
    MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    /// Placed, and multiplied by the paint.
    MeshBuilder& Append(const MeshData& data);

    const MeshData& Data() const { return m_Data; }
    MeshPtr Build() const { return std::make_shared<Mesh>(m_Data); }

private:
    /// Places and paints a solid, dropping triangles without area and turning the rest to face as their normals do.
    MeshBuilder& AddSolid(MeshData solid);
    /// The current share of a solid's segments, and no fewer than `least`.
    int Segments(int segments, int least = 3) const;

    MeshData m_Data;
    Mat4 m_Placement;
    Color m_Color;
    float m_Detail = 1;
};

/// The application's one mesh of that name, modelled on first use.
MeshPtr SharedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& model);
/// The same, for a mesh that nothing but renderers reads, which is `drawnOnly`.
MeshPtr SharedDrawnMesh(std::string_view name, const std::function<void(MeshBuilder&)>& model);

}  // namespace hh
