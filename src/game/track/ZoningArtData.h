#pragma once

#include <vector>

#include "game/track/Prefab.h"

namespace hh {

/// One set of roadside art: what stands beside the track, and how it is scattered.
struct ZoningArtData {
    static ZoningArtData Read(const DataNode& node);

    Vec2 minOffset;  // outwards and upwards
    Vec2 maxOffset;
    Vec3 minRotationOffset;
    Vec3 maxRotationOffset;
    float minScale = 1;
    float maxScale = 1;
    /// On each side.
    int countPerPlatform = 1;
    std::vector<Prefab> prefabsList;
};

/// The roadside art that one platform or multiplier tile has taken from the pool.
class RoadsideArt {
public:
    /// Scatters art under `parent`, to the right and then to the left of the world point `base`, `extraOffset` further
    /// out than the data says. Seven draws from the shared generator for each object.
    void Place(const ZoningArtData& data, SceneObject& parent, const Vec3& base, float extraOffset = 0);
    void ReturnToPool();

    const std::vector<Ref<SceneObject>>& Objects() const { return artObjsList; }

private:
    std::vector<Ref<SceneObject>> artObjsList;
    Ref<SceneObject> m_Parent;
};

}  // namespace hh
