#pragma once

#include <vector>

#include "engine/render/Material.h"

namespace hh {

class DataNode;

/// Where every boss flies.
struct BossBaseData {
    float yOffset = 0;   // above the track
    float distance = 0;  // ahead of the character, along the track
};

struct BossChestData {
    float multiplier = 1;
};

/// One tier of boss.
struct BossData {
    int level = 1;                 // the first that it applies to
    float generationDistance = 0;  // between two groups of lanes
    int maxRowCount = 0;
    int minColumnCount = 0;
    /// The share of its own colour's tiles that a stack needs to reach it.
    float heightDifficultyValue = 0;
    /// The reading of the kick gauge that it keeps its distance for.
    float forceDifficultyValue = 0;
    BossChestData chestData;
    MaterialPtr material;
    /// Which of the template's outfits it wears.
    int outfit = 0;
};

struct BossDatas {
    static BossDatas Read(const DataNode& node);

    /// A level below the first entry's gets that entry.
    const BossData& GetBossDataByLevel(int level) const;

    BossBaseData m_BossBaseData;
    std::vector<BossData> m_BossDatas;  // by rising level
};

}  // namespace hh
