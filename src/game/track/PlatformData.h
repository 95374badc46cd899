#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/track/LevelBand.h"
#include "game/track/PlatformType.h"
#include "game/track/Prefab.h"

namespace hh {

struct ChancedPrefab {
    Prefab prefab;
    int chance = 0;
};

/// One kind of platform, and when it may appear.
struct PlatformData {
    /// One draw. Empty if the chances leave it uncovered.
    std::string GetRandomPrefabName() const;

    PlatformType type = PlatformType::Normal;
    std::vector<ChancedPrefab> prefabs;
    int maxCount = 0;  // in a level; 0 for no limit
    bool bonusLevel = false;
    bool normalLevel = true;
    int canShowAfterPlatforms = 0;
    /// Platforms that must lie between two of this type.
    int minInterval = 0;
};

using PlatformDataPtr = std::shared_ptr<const PlatformData>;

/// The kinds of platform that the tables of one file refer to by name.
class PlatformKinds {
public:
    explicit PlatformKinds(const DataNode& node);

    /// Fails the node if it names no kind.
    const PlatformDataPtr& Find(const DataNode& name) const;

private:
    std::map<std::string, PlatformDataPtr> m_Kinds;
};

struct ChancedPlatformData {
    PlatformDataPtr platformData;
    int chance = 0;
};

struct PlatformGroupData : LevelBand {
    /// One draw. Null if the chances leave it uncovered.
    PlatformDataPtr GetRandomPlatformData() const;

    std::vector<ChancedPlatformData> platforms;
};

struct PlatformColorChangerCollectionsData {
    std::vector<PlatformGroupData> colorChangerPlatformGroups;
    PlatformDataPtr fallbackPlatformData;
};

struct PlatformCollectionData {
    static PlatformCollectionData Read(const DataNode& node, const PlatformKinds& kinds);

    std::vector<PlatformGroupData> platformGroups;
    PlatformColorChangerCollectionsData colorChangerPlatformCollection;
};

/// Fails the node unless it names a template that can be laid as a platform of that type.
Prefab ReadPlatformPrefab(const DataNode& node, PlatformType type);
/// Why the template cannot be laid as a platform of that type; empty if it can.
std::string FindPlatformFault(std::string_view prefabName, PlatformType type);

/// Tuning for the straight-block track.
struct PlatformsDataSpiralRoll {
    /// One draw.
    bool IsSpiralRollPattern() const;

    int stepLengthMin = 2;
    int stepLengthMax = 3;
    float ratio = 0.5f;
};

}  // namespace hh
