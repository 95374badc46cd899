/*
 * Reads the stage lists from parsed data and finds the stage and sub-level that a running level
 * number falls in. The start list and the pool share one walk, which subtracts stage lengths until
 * the level fits; the pool first folds the level into a single pass of its stages. The details
 * returned point into the collection's own vectors, so they hold only as long as that collection
 * is neither reloaded nor destroyed.
 */
#include "game/progress/StageData.h"

#include <algorithm>

#include "engine/core/DataNode.h"

namespace hh {
namespace {

using Groups = std::vector<StageGroupData>;

int CountLevels(const Groups& groups) {
    int count = 0;
    for (const StageGroupData& group : groups) count += group.SubLevelCount();
    return count;
}

/// Levels and stages count from the first of `groups`.
StageDetails Locate(const Groups& groups, int level) {
    int stage = 1;
    for (const StageGroupData& group : groups) {
        if (level < 1) break;
        if (level <= group.SubLevelCount()) return {level, stage, &group};
        // What is left counts from the next stage: with stages of 3 and 4 levels, level 5 becomes
        // 2 here and is found as sub-level 2 of stage 2.
        level -= group.SubLevelCount();
        ++stage;
    }
    // No stage holds the level, so the stage pointer stays null and callers have to test it.
    return {};
}

Groups ReadGroups(const std::vector<DataNode>& nodes) {
    Groups groups;
    for (const DataNode& node : nodes) {
        StageGroupData group{.id = node["id"].AsInt()};
        for (const DataNode& level : node["levels"].NonEmptyItems()) {
            group.stageGroup.push_back(level.AsEnum<StageLevelData>(
                {{"Normal", {}}, {"Boss", {.isBossLevel = true}}, {"Bonus", {.isBonusLevel = true}}}));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace

const StageLevelData& StageGroupData::GetStageLevelDataBySubLevel(int index) const {
    // Relies on the stage having a level, since the upper bound is the index of the last one.
    return stageGroup.at(static_cast<std::size_t>(std::clamp(index, 0, MaxSubLevel())));
}

int StageStartGroupData::GetStartGroupSubLevelsCount() const { return CountLevels(startGroup); }

StageDetails StageStartGroupData::GetStageDetailsBylevel(int level) const { return Locate(startGroup, level); }

const StageGroupData& StageStartGroupData::GetStartGroupByLevel(int level) const {
    const StageGroupData* group = Locate(startGroup, level).stageGroup;
    // Needs at least one start stage; with none, `at` throws.
    return group ? *group : startGroup.at(startGroup.size() - 1);
}

StageDetails StagePoolData::GetStageDetailsByLevel(int level) const {
    const int cycleLength = CountLevels(stageGroups);
    // The second test also guards the division below.
    if (level < 1 || cycleLength == 0) return {};
    // Taking off 1 keeps the last level of a pass in that pass: with 10 levels in the pool, level
    // 10 is in cycle 0, while level 11 is in cycle 1 and is located as level 1.
    const int cycle = (level - 1) / cycleLength;
    StageDetails details = Locate(stageGroups, level - cycle * cycleLength);
    // Taken before the finished passes are added, so that it stays an index into the pool. With 3
    // stages, the second stage in cycle 1 gets pool index 1 and stage number 5.
    details.poolIndex = details.stageLevel - 1;
    details.stageLevel += cycle * static_cast<int>(stageGroups.size());
    return details;
}

const StageGroupData& StagePoolData::GetStageGroupDataByIndex(int index) const {
    return stageGroups.at(static_cast<std::size_t>(index));
}

StageCollectionData StageCollectionData::Read(const DataNode& node) {
    return {{ReadGroups(node["startGroup"].Items())}, {ReadGroups(node["stagePool"].NonEmptyItems())}};
}

const StageGroupData* StageCollectionData::GetGroupDataByID(int id) const {
    // The start list is searched first, so it wins if an id is in both.
    for (const Groups* groups : {&startGroup.startGroup, &stagePool.stageGroups}) {
        const auto found = std::ranges::find(*groups, id, &StageGroupData::id);
        if (found != groups->end()) return &*found;
    }
    return nullptr;
}

}  // namespace hh
