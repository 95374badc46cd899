#include "engine/render/Mesh.h"

namespace hh {

void Mesh::SetData(MeshData data) {
    m_Data = std::move(data);
    m_IndexCount = m_Data.indices.size();
    ++m_Version;
    const Vec3 first = m_Data.vertices.empty() ? Vec3() : m_Data.vertices.front().position;
    m_Bounds = {first, first};
    for (const Vertex& vertex : m_Data.vertices) m_Bounds.Include(vertex.position);
}

void Mesh::LetGoOfData() {
    if (drawnOnly) m_Data = {};
}

void RecalculateNormals(MeshData& data) {
    for (Vertex& vertex : data.vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        Vertex& a = data.vertices[data.indices[i]];
        Vertex& b = data.vertices[data.indices[i + 1]];
        Vertex& c = data.vertices[data.indices[i + 2]];
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += weighted;
        b.normal += weighted;
        c.normal += weighted;
    }
    for (Vertex& vertex : data.vertices) {
        const float length = glm::length(vertex.normal);
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

}  // namespace hh
