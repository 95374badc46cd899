/*
 * Reads lane shapes from data and picks one for a platform in two steps: the level selects a
 * group, then a weighted draw selects a shape within it. Either step may find nothing, and both
 * then lead to the same fallback shape.
 */
#include "game/track/RowLaneData.h"

#include "engine/core/DataNode.h"
#include "engine/core/Random.h"

namespace hh {
namespace {

constexpr int kMaxTileCount = 20;

RowLaneData ReadShape(const DataNode& name, const DataNode& shapes) {
    // Tested before the lookup so that the failure is reported at the place that uses the name,
    // not in the table of shapes.
    if (!shapes.Has(name.AsString())) name.Fail("unknown shape \"" + name.AsString() + "\"");
    const DataNode node = shapes[name.AsString()];
    RowLaneData data;
    data.colorType =
        node["colorType"].AsEnum<LaneColorType>({{"Default", LaneColorType::Default},
                                                 {"OnlyPrimaryColor", LaneColorType::OnlyPrimaryColor},
                                                 {"OnlyWrongColor", LaneColorType::OnlyWrongColor},
                                                 {"MultipleMandatoryColor", LaneColorType::MultipleMandatoryColor}});
    data.minRowCountFactor = node["minRowCountFactor"].AsFloat(0, 1);
    // The minimum just read is the lower bound here, so it must be read first: with a minimum of
    // 0.4, only 0.4 to 1 is accepted.
    data.maxRowCountFactor = node["maxRowCountFactor"].AsFloat(data.minRowCountFactor, 1);
    data.height = node["height"].AsEnum<ColorBlockHeight>(
        {{"Default", ColorBlockHeight::Default}, {"Large", ColorBlockHeight::Large}});
    data.minTileCount = node["minTileCount"].AsInt(1, kMaxTileCount);
    // A minimum of 3 likewise limits this to 3 through 20.
    data.maxTileCount = node["maxTileCount"].AsInt(data.minTileCount, kMaxTileCount);
    return data;
}

}  // namespace

const RowLaneData& RowLanesGroupData::GetRandomRowLaneData() const {
    const ChancedRowLaneData* pick = PickByChance(chancedRowLanes, Random::Shared().Value() * kTotalChance);
    return pick ? pick->rowLaneData : fallbackRowLaneData;
}

RowLaneCollectionData RowLaneCollectionData::Read(const DataNode& node, const DataNode& shapes) {
    RowLaneCollectionData collection;
    // Read once and copied into every group as well as the fallback group, so a draw has a shape
    // to return wherever it is made.
    const RowLaneData fallback = ReadShape(node["fallbackShape"], shapes);
    collection.m_FallbackGroupdata.fallbackRowLaneData = fallback;
    for (const DataNode& groupNode : node["groups"].NonEmptyItems()) {
        RowLanesGroupData group{LevelBand::Read(groupNode), {}, fallback};
        for (const DataNode& item : ReadChancedItems(groupNode["lanes"])) {
            group.chancedRowLanes.push_back({ReadShape(item["shape"], shapes), item["chance"].AsInt()});
        }
        collection.rowLaneDatas.push_back(std::move(group));
    }
    return collection;
}

const RowLanesGroupData& RowLaneCollectionData::GetRowLanesGroupByLevel(int level) const {
    const RowLanesGroupData* group = FindGroupForLevel(rowLaneDatas, level);
    // The fallback group has no chanced lanes, so its draws give the fallback shape. The reference
    // points into this collection and must not outlive it.
    return group ? *group : m_FallbackGroupdata;
}

}  // namespace hh
