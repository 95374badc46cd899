/*
 * Reads level ranges and weighted lists out of tuning data, and fails the offending node when a
 * range runs backwards or the chances miss the total.
 */
#include "game/track/LevelBand.h"

#include <fmt/core.h>

#include "engine/core/DataNode.h"

namespace hh {

LevelBand LevelBand::Read(const DataNode& node) {
    const LevelBand band{node["startLevel"].AsInt(1), node["endLevel"].AsInt(kOpenEnded)};
    // An `endLevel` of 3 after a `startLevel` of 5 fails, while -1 passes as open-ended.
    if (!band.Contains(band.startLevel)) node["endLevel"].Fail("is below startLevel");
    return band;
}

std::vector<DataNode> ReadChancedItems(const DataNode& list) {
    std::vector<DataNode> items = list.NonEmptyItems();
    int total = 0;
    for (const DataNode& item : items) total += item["chance"].AsInt(0, kTotalChance);
    if (total != kTotalChance) list.Fail(fmt::format("the chances add up to {}, not {}", total, kTotalChance));
    return items;
}

}  // namespace hh
