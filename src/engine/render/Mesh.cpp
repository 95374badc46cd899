/*
 * Holds geometry together with what is derived from it: index count, bounds and a version that
 * rises with each `SetData`. Count and bounds are stored apart from the data, so they outlive
 * `LetGoOfData`.
 */
#include "engine/render/Mesh.h"

namespace hh {

void Mesh::SetData(MeshData data) {
    m_Data = std::move(data);
    m_IndexCount = m_Data.indices.size();
    ++m_Version;
    // Starting the box at a real vertex keeps the origin out of it; an empty mesh gets an empty
    // box at the origin.
    const Vec3 first = m_Data.vertices.empty() ? Vec3() : m_Data.vertices.front().position;
    m_Bounds = {first, first};
    for (const Vertex& vertex : m_Data.vertices) m_Bounds.Include(vertex.position);
}

std::vector<MeshPart> SplitIntoParts(const MeshData& data, std::uint32_t triangles) {
    std::vector<MeshPart> parts;
    const auto total = static_cast<std::uint32_t>(data.indices.size());
    // `triangles` must be at least 1, or the loop would not advance. With 100, a mesh of 250
    // triangles gives runs of 300, 300 and 150 indices.
    for (std::uint32_t first = 0; first < total; first += triangles * 3) {
        MeshPart& part = parts.emplace_back(first, std::min(triangles * 3, total - first));
        const Vec3& corner = data.vertices[data.indices[first]].position;
        part.bounds = {corner, corner};
        for (std::uint32_t i = first; i < first + part.indexCount; ++i) {
            part.bounds.Include(data.vertices[data.indices[i]].position);
        }
    }
    return parts;
}

void Mesh::LetGoOfData() {
    if (!drawnOnly) return;
    if (parts.empty()) {
        m_Data = {};
    } else {
        // Assigning a new vector gives the memory back, whereas `clear` would keep the capacity.
        m_Data.vertices = std::vector<Vertex>();
    }
}

void RecalculateNormals(MeshData& data) {
    for (Vertex& vertex : data.vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        Vertex& a = data.vertices[data.indices[i]];
        Vertex& b = data.vertices[data.indices[i + 1]];
        Vertex& c = data.vertices[data.indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more in a shared vertex's normal.
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += weighted;
        b.normal += weighted;
        c.normal += weighted;
    }
    for (Vertex& vertex : data.vertices) {
        const float length = glm::length(vertex.normal);
        // Vertices that no triangle uses, or whose normals cancel out, point up instead of
        // dividing by zero.
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

}  // namespace hh
