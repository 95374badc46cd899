/*
 * Bends copies of mesh pieces along a spline and gives the result to the object's renderer and
 * collider. Each channel lays its copies end to end over its share of the curve: a vertex's z
 * picks the sample, and its x and y become offsets to the right and up from there. `Rebuild` joins
 * all channels in one mesh, which later calls refill.
 */
#include "engine/spline/SplineMesh.h"

#include <map>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

float Across(float x, float splineSize, SplineMesh::Channel::Width width) {
    switch (width) {
        case SplineMesh::Channel::Width::Scaled:
            return x * splineSize;
        case SplineMesh::Channel::Width::FromEdge:
            // Moves each half out to its edge without stretching it: on a size of 4, an x of 0.5
            // becomes 2.5 and one of -0.5 becomes -2.5.
            return x + std::copysign(splineSize / 2, x);
        case SplineMesh::Channel::Width::Fixed:
            break;
    }
    return x;
}

}  // namespace

void SplineMesh::Lay(const Channel& channel, const Spline& spline, const SceneObject& space, MeshData& into) {
    const MeshData& piece = channel.piece->Data();
    const Bounds& bounds = channel.piece->LocalBounds();
    const float pieceLength = std::max(bounds.Size().z, 1e-4f);
    const float length = spline.Length(channel.fromPercent, channel.toPercent);
    // Without a given count, the copies stay close to the piece's own length: a piece of 3 on a
    // length of 10 is laid 3 times, each stretched to about 3.33.
    const int count = channel.count > 0 ? channel.count : std::max(1, RoundToInt(length / pieceLength));
    const Mat4 toLocal = glm::inverse(space.WorldMatrix());

    for (int copy = 0; copy < count; ++copy) {
        const auto first = static_cast<std::uint32_t>(into.vertices.size());
        // A piece's indices count from its own first vertex, so they are shifted past the vertices
        // already laid.
        for (const std::uint32_t index : piece.indices) into.indices.push_back(first + index);

        std::map<float, SplineSample> samples;  // a piece has many vertices on few cross-sections
        for (Vertex vertex : piece.vertices) {
            const auto [entry, isNew] = samples.try_emplace(vertex.position.z);
            SplineSample& sample = entry->second;
            if (isNew) {
                // The share of the channel's range: with 4 copies, the middle of copy 1 lies at (1
                // + 0.5) / 4 = 0.375.
                const double along =
                    (copy + static_cast<double>((vertex.position.z - bounds.min.z) / pieceLength)) / count;
                sample = spline.Evaluate(channel.fromPercent + (channel.toPercent - channel.fromPercent) * along);
            }
            const Vec3 world = sample.position + sample.right * Across(vertex.position.x, sample.size, channel.width) +
                               sample.up * vertex.position.y;
            vertex.position = toLocal * Vec4(world, 1);
            // The sample's axes turn the normal into world space, and the w of 0 keeps the
            // object's position out of it.
            vertex.normal =
                Normalized(toLocal * Vec4(glm::mat3(sample.right, sample.up, sample.forward) * vertex.normal, 0));
            into.vertices.push_back(vertex);
        }
    }
}

void SplineMesh::Rebuild() {
    MeshData data;
    for (const Channel& channel : channels) {
        if (spline && channel.piece) Lay(channel, *spline, Object(), data);
    }
    if (!m_Mesh) m_Mesh = std::make_shared<Mesh>();
    m_Mesh->SetData(std::move(data));
    if (auto* renderer = Object().Get<MeshRenderer>()) renderer->mesh = m_Mesh;
    auto* collider = Object().Get<MeshCollider>();
    if (collider) collider->mesh = m_Mesh;
    m_Mesh->drawnOnly = !collider;
}

float SplineMesh::Length() const { return spline ? spline->Length() : 0; }

void SplineMesh::OnEnable() {
    if (!m_Mesh) Rebuild();
}

}  // namespace hh
