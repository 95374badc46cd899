#pragma once

#include <vector>

#include "game/base/BlockColor.h"
#include "game/track/LevelBand.h"

namespace hh {

/// Which colours a platform's lanes take.
enum class LaneColorType { Default, OnlyPrimaryColor, OnlyWrongColor, MultipleMandatoryColor };

/// The shape of one platform's lanes. The main lane is the first one of the mandatory colour.
struct RowLaneData {
    LaneColorType colorType = LaneColorType::Default;
    // The share of the platform's rows that the other lanes get.
    float minRowCountFactor = 1;
    float maxRowCountFactor = 1;
    /// Of the main lane's pieces.
    ColorBlockHeight height = ColorBlockHeight::Default;
    // Pieces piled in each row of the main lane; the other lanes take the minimum.
    int minTileCount = 1;
    int maxTileCount = 1;
};

struct ChancedRowLaneData {
    RowLaneData rowLaneData;
    int chance = 0;
};

struct RowLanesGroupData : LevelBand {
    /// One draw.
    const RowLaneData& GetRandomRowLaneData() const;

    std::vector<ChancedRowLaneData> chancedRowLanes;
    RowLaneData fallbackRowLaneData;
};

struct RowLaneCollectionData {
    /// The groups name their shapes, which are the fields of `shapes`.
    static RowLaneCollectionData Read(const DataNode& node, const DataNode& shapes);

    const RowLanesGroupData& GetRowLanesGroupByLevel(int level) const;

    std::vector<RowLanesGroupData> rowLaneDatas;
    RowLanesGroupData m_FallbackGroupdata;
};

}  // namespace hh
