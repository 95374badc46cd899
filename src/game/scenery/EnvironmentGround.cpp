/*
 * Builds the land on one side of a platform from a shifted copy of the platform's spline.
 * `Initialize` makes that copy first, since the ground mesh, the buildings and the props are all
 * measured along it. Whatever `Place` takes from the pool is listed, so that `ResetToDefaults` can
 * give it back.
 */
#include "game/scenery/EnvironmentGround.h"

#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineMesh.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/track/EnvironmentData.h"

namespace hh {
namespace {

/// How far out from the middle of the strip a building at its edge stands, as a share of the width.
constexpr float kEdgeShare = 0.4f;

}  // namespace

void EnvironmentGround::Initialize(const EnvironmentData& data, const Spline& spline, float side) {
    // Comes first, because `Place` converts world points by this object's transform.
    Object().SetLocalPosition({});
    CopySpline(data, spline, side);
    BuildGround(data, side);
    PlaceBuildings(data, side);
    PlaceProps(data, side);
}

void EnvironmentGround::ResetToDefaults() {
    // The copy is a sibling of this object, not a child, and was created rather than pooled, so it
    // is destroyed separately.
    if (m_Spline) m_Spline->Object().Destroy();
    m_Spline = nullptr;
    Object().Require<SplineMesh>().channels.clear();
    for (SceneObject* object : std::exchange(m_GeneratedObjects, {})) ObjectPool::Instance().ReturnItemToPool(object);
}

void EnvironmentGround::CopySpline(const EnvironmentData& data, const Spline& spline, float side) {
    SceneObject& copy = SceneObject::Create("GroundSpline");
    copy.SetPosition(spline.Object().Position());
    copy.SetRotation(spline.Object().Rotation());
    copy.SetParent(Object().Parent());
    m_Spline = copy.Add<Spline>(spline.LocalPoints());
    for (int i = 0; i < m_Spline->PointCount(); ++i) {
        SplinePoint point = m_Spline->GetPoint(i, Spline::Space::World);
        // Shifts along the fixed right axis, not across the curve: an offset of 20 on the left
        // moves each point by -20.
        point.MoveTo(point.position + kRight * data.offset * side);
        point.size = data.size;
        m_Spline->SetPoint(i, point, Spline::Space::World);
    }
}

void EnvironmentGround::BuildGround(const EnvironmentData& data, float side) {
    auto& mesh = Object().Require<SplineMesh>();
    mesh.spline = m_Spline;
    mesh.channels = {{.piece = Extensions::Random(side > 0 ? data.groundMeshes : data.rightGroundMeshes),
                      .count = std::max(RoundToInt(m_Spline->Length() / data.sampleDistance), 1)}};
    Object().Require<MeshRenderer>().material = data.groundMaterial;
    mesh.Rebuild();
}

void EnvironmentGround::PlaceBuildings(const EnvironmentData& data, float side) {
    const float length = m_Spline->Length();
    // The inner loop advances `distance` as well. From 5, two buildings of size 10 with a pattern
    // step of 2 have their middles at 10 and 22 and leave it at 29; the outer step is then added.
    // No pattern for the remaining length ends the row.
    for (float distance = data.startMargin; distance < length; distance += data.stepDistance) {
        const BuildingPatternData* pattern = data.GetRandomPatternData(length - distance);
        if (!pattern) return;
        for (const BuildingData& building : pattern->m_Buildings) {
            const SplineSample sample = m_Spline->Evaluate(m_Spline->Travel(0, distance + building.size / 2));
            // With a size of 50, an edge building stands 20 out, which is -20 on the left.
            const float outwards = building.offsetToEdge ? data.size * kEdgeShare * side : 0;
            Place(building.prefab, sample.position, kRight * outwards).SetLocalRotation(sample.Rotation());
            distance += building.size + pattern->stepDistance;
        }
    }
}

void EnvironmentGround::PlaceProps(const EnvironmentData& data, float side) {
    const float span = m_Spline->Length() - data.propsStartMargin;
    // May be fractional. A span of 95 with 2 props per 20 gives 9.5, so ten props stand 10 apart,
    // the last at 90 past the margin. A span of 0 gives none.
    const float count = span / data.propsDistance * static_cast<float>(data.propsCount);
    for (int k = 0; static_cast<float>(k) < count; ++k) {
        const float distance = data.propsStartMargin + static_cast<float>(k) * span / count;
        const Vec3 position = m_Spline->Evaluate(m_Spline->Travel(0, distance)).position;
        const PropsData& props = Extensions::Random(data.propsPrefabs);
        const float outwards = Random::Shared().RangeF(data.minOffset, data.size / 2 * data.maxOffsetFactor);
        Place(props.prefab, position, {outwards * side, props.yOffset, 0}).SetLocalScale(props.GetRandomScale());
    }
}

SceneObject& EnvironmentGround::Place(const Prefab& prefab, const Vec3& worldPosition, const Vec3& localOffset) {
    SceneObject& object = prefab.Take();
    object.SetParent(&Object());
    // The parent must be set by now, as the position is relative to it. The offset runs along this
    // object's axes.
    object.SetLocalPosition(Object().InverseTransformPoint(worldPosition) + localOffset);
    m_GeneratedObjects.emplace_back(object);
    return object;
}

}  // namespace hh
