#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/track/Prefab.h"

namespace hh {

struct BuildingData {
    Prefab prefab;
    float size = 0;  // along the track
    bool offsetToEdge = false;
};

/// Buildings that stand in a row.
struct BuildingPatternData {
    float GetPatternSize() const;

    float stepDistance = 0;
    std::vector<BuildingData> m_Buildings;
};

struct PropsData {
    /// One draw for a uniform scale, otherwise three.
    Vec3 GetRandomScale() const;

    Prefab prefab;
    bool useUniformScale = true;
    // Ranges, from x to y.
    Vec2 uniformScale{1, 1};
    Vec2 xScale{1, 1};
    Vec2 yScale{1, 1};
    Vec2 zScale{1, 1};
    float yOffset = 0;
};

/// A strip of ground beside the track, with what stands on it.
struct EnvironmentData {
    /// One of the patterns that fit; null, without a draw, if none does.
    const BuildingPatternData* GetRandomPatternData(float maxSize) const;

    std::vector<MeshPtr> groundMeshes;
    std::vector<MeshPtr> rightGroundMeshes;
    MaterialPtr groundMaterial;
    float size = 0;    // the strip's width
    float offset = 0;  // from the track's centre line
    float sampleDistance = 0;
    float startMargin = 0;
    float stepDistance = 0;
    std::vector<BuildingPatternData> buildingPatterns;
    float propsStartMargin = 0;
    float minOffset = 0;
    float maxOffsetFactor = 0;
    int propsCount = 0;  // in every `propsDistance`
    float propsDistance = 0;
    std::vector<PropsData> propsPrefabs;
};

struct EnvironmentCollectionData {
    /// Meshes and materials go by their shared names; content must have modelled the meshes by now.
    static EnvironmentCollectionData Read(const DataNode& node);

    const EnvironmentData& GetEnvironmentDataByLevel(int level) const;

    int environmentStep = 1;  // levels for each environment
    std::vector<EnvironmentData> environments;
};

}  // namespace hh
