/*
 * Reads the zone colours from tuning data and picks a set by level.
 */
#include "game/flow/ZoneColorSetData.h"

#include "engine/core/DataNode.h"

namespace hh {

namespace {

constexpr int kLevelsPerZone = 5;

}  // namespace

ZoneColorSetData ZoneColorSetData::Load() {
    ZoneColorSetData data;
    for (const DataNode& zone : DataNode::Load("Tuning/ZoneColors.json")["ZoneColorSet"].NonEmptyItems()) {
        data.ZoneColorSet.push_back({.waterColor = zone["waterColor"].AsColor(),
                                     .skyColor = zone["skyColor"].AsColor(),
                                     .fogColor = zone["fogColor"].AsColor(),
                                     .artColor = zone["artColor"].AsColor()});
    }
    return data;
}

const ZoneColorData& ZoneColorSetData::ForLevel(int level) const {
    // Levels count from 1. Levels 1 to 5 use entry 0 and 6 to 10 entry 1; with three entries,
    // level 16 gives 15 / 5 = 3 and wraps to 0.
    return ZoneColorSet[static_cast<std::size_t>((level - 1) / kLevelsPerZone) % ZoneColorSet.size()];
}

}  // namespace hh
