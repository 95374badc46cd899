#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace hh {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;  // multiplies the material's
};

/// Triangles, whose front is the side from which their corners run clockwise: the side that
/// cross(b - a, c - a) points to.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A run of a mesh's indices, and the box round the corners that it uses.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
};

/// Geometry that renderers share. Sharing one `Mesh` and one `Material` is what makes many objects one draw call.
class Mesh {
public:
    explicit Mesh(MeshData data = {}) { SetData(std::move(data)); }

    /// For a bevelled box that renderers stretch: the bevel's width, which is then kept in world units.
    float fixedBevel = 0;
    /// For a mesh drawn around the eye: the parts out of sight are left out, and the rest keep their order. `SetData`
    /// leaves them as they are.
    std::vector<MeshPart> parts;
    /// For a mesh that only renderers use: once the GPU has its copy, its data is let go and `Data` is empty. Whatever
    /// reads the data back, such as a collider or a road laid along a spline, needs a mesh that keeps it. A mesh drawn
    /// in parts keeps its indices, from which the parts in sight are taken each frame.
    bool drawnOnly = false;

    const MeshData& Data() const { return m_Data; }
    void SetData(MeshData data);
    /// Frees the data of a mesh that is only drawn.
    void LetGoOfData();
    /// Of the data that was set, even once it has been let go.
    std::size_t IndexCount() const { return m_IndexCount; }
    const Bounds& LocalBounds() const { return m_Bounds; }
    /// Changes with every `SetData`.
    std::uint32_t Version() const { return m_Version; }

private:
    MeshData m_Data;
    std::size_t m_IndexCount = 0;
    Bounds m_Bounds;
    std::uint32_t m_Version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// Runs of up to that many triangles each, in the order of the indices.
std::vector<MeshPart> SplitIntoParts(const MeshData& data, std::uint32_t triangles);

/// Flat or smooth as the vertices are unshared or shared.
void RecalculateNormals(MeshData& data);

}  // namespace hh
