#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "game/finish/BreakableWallData.h"

namespace hh {

class DataNode;
struct ScoreMultDetails;

/// The shape of one run of multiplier tiles.
struct MultiplierChunkData {
    virtual ~MultiplierChunkData() = default;

    virtual ScoreMultDetails GetScoreMultDetails() const = 0;

    /// The template behind the last tile.
    std::string endObjectPoolId;
};

using MultiplierChunkDataPtr = std::shared_ptr<const MultiplierChunkData>;

/// As long and as rich as the score-multiplier upgrade makes it.
struct IncrementalMultiplierChunkData : MultiplierChunkData {
    ScoreMultDetails GetScoreMultDetails() const override;
};

/// A chunk with multipliers of its own.
struct CurvedChunkData : MultiplierChunkData {
    float baseValue = 1;
    Curve curveValue;  // over the tile's index in hundreds
    float platformLength = 0;
};

/// Gains a tile with each level of the score-multiplier upgrade.
struct BonusLevelMultiplierChunk : CurvedChunkData {
    ScoreMultDetails GetScoreMultDetails() const override;

    int scoreMultiplierBaseCount = 0;
};

/// A fixed number of tiles before a breakable wall.
struct MultiplierWallChunkData : CurvedChunkData, IBreakableWallData {
    explicit MultiplierWallChunkData(hh::BreakableWallData wall) : m_BreakableWallData(std::move(wall)) {}

    ScoreMultDetails GetScoreMultDetails() const override;
    const hh::BreakableWallData& BreakableWallData() const override { return m_BreakableWallData; }

    int count = 0;
    hh::BreakableWallData m_BreakableWallData;
};

/// No tiles at all.
struct BossChunkData : MultiplierChunkData {
    ScoreMultDetails GetScoreMultDetails() const override;
};

/// The chunks behind the finish, nearest first.
struct MultiplierChunkDatas {
    static MultiplierChunkDatas Read(const DataNode& node);

    int ChunkCount() const { return static_cast<int>(m_MultiplerChunkDatas.size()); }
    /// The bonus chunk stands in for every one on a boss level, and in one cohort on a bonus level.
    const MultiplierChunkDataPtr& GetMultiplierChunkDataByIndex(int index) const;

    std::vector<MultiplierChunkDataPtr> m_MultiplerChunkDatas;
    MultiplierChunkDataPtr m_BonusChunkDatas;
};

}  // namespace hh
