/*
 * Reads the settings for roadside art and scatters objects from them on both sides of a point.
 * Place takes the objects from their prefabs and lists them, and ReturnToPool gives back those
 * still under the same parent. The two share m_Parent, so one RoadsideArt serves one parent at a
 * time.
 */
#include "game/track/ZoningArtData.h"

#include "engine/core/DataNode.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"

namespace hh {

ZoningArtData ZoningArtData::Read(const DataNode& node) {
    ZoningArtData data{.minOffset = node["minOffset"].AsVec2(),
                       .maxOffset = node["maxOffset"].AsVec2(),
                       .minRotationOffset = node["minRotationOffset"].AsVec3(),
                       .maxRotationOffset = node["maxRotationOffset"].AsVec3(),
                       .minScale = node["minScale"].AsPositive(),
                       .maxScale = node["maxScale"].AsPositive(),
                       .countPerPlatform = node["countPerPlatform"].AsInt(0, 100)};
    const DataNode list = node["prefabsList"];
    // Place picks a prefab for each object, so the list must hold something whenever the count is
    // above zero. At zero nothing is picked.
    for (const DataNode& item : data.countPerPlatform > 0 ? list.NonEmptyItems() : list.Items()) {
        data.prefabsList.push_back(Prefab::Read(item));
    }
    return data;
}

void RoadsideArt::Place(const ZoningArtData& data, SceneObject& parent, const Vec3& base, float extraOffset) {
    // Replaces the parent but keeps the list, so objects placed earlier under another parent would
    // no longer match in ReturnToPool.
    m_Parent = parent;
    Random& random = Random::Shared();
    for (const float side : {1.0f, -1.0f}) {
        for (int i = 0; i < data.countPerPlatform; ++i) {
            // The order of the draws matters: swapping two of them gives different scenery from
            // the same random sequence.
            const float out = random.RangeF(data.minOffset.x, data.maxOffset.x) + extraOffset;
            const float up = random.RangeF(data.minOffset.y, data.maxOffset.y);
            const float scale = random.RangeF(data.minScale, data.maxScale);
            Vec3 angles;
            for (int axis = 0; axis < 3; ++axis) {
                angles[axis] = random.RangeF(data.minRotationOffset[axis], data.maxRotationOffset[axis]);
            }

            SceneObject& art = Extensions::Random(data.prefabsList).Take();
            art.SetParent(&parent);
            // The offset runs along the world's x, not the parent's. A draw of 6 with an
            // extraOffset of 2 makes `out` 8, which is x + 8 on the first side and x - 8 on the
            // second.
            art.SetPosition(base + Vec3(side * out, up, 0));
            art.SetLocalScale(Vec3(scale));
            art.SetLocalEulerAngles(angles);
            artObjsList.emplace_back(art);
        }
    }
}

void RoadsideArt::ReturnToPool() {
    for (SceneObject* art : std::exchange(artObjsList, {})) {
        // Some art returns itself, and may stand beside another platform by now.
        if (art && m_Parent == art->Parent()) ObjectPool::Instance().ReturnItemToPool(art);
    }
}

}  // namespace hh
