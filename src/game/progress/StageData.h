#pragma once

#include <vector>

namespace hh {

class DataNode;

struct StageLevelData {
    bool isBossLevel = false;
    bool isBonusLevel = false;
};

/// One stage: a short run of levels, never empty.
struct StageGroupData {
    int id = 0;
    std::vector<StageLevelData> stageGroup;

    int Id() const { return id; }
    int SubLevelCount() const { return static_cast<int>(stageGroup.size()); }
    int MaxSubLevel() const { return SubLevelCount() - 1; }
    /// From 0, and clamped to the stage.
    const StageLevelData& GetStageLevelDataBySubLevel(int index) const;
};

/// Where a level lies.
struct StageDetails {
    int subLevel = 1;
    int stageLevel = 1;
    const StageGroupData* stageGroup = nullptr;  // null for a level below 1
    int poolIndex = 0;
};

/// The stages that are played once, in order.
struct StageStartGroupData {
    std::vector<StageGroupData> startGroup;

    bool IsOnStartGroup(int level) const { return level <= GetStartGroupSubLevelsCount(); }
    int GetStartGroupSubLevelsCount() const;
    StageDetails GetStageDetailsBylevel(int level) const;
    /// The last one if none holds the level.
    const StageGroupData& GetStartGroupByLevel(int level) const;
    const StageGroupData& GetFirstStage() const { return startGroup.at(0); }
};

/// The stages that repeat for ever after those. Never empty.
struct StagePoolData {
    std::vector<StageGroupData> stageGroups;

    /// Levels and stages count from the pool's first.
    StageDetails GetStageDetailsByLevel(int level) const;
    const StageGroupData& GetStageGroupDataByIndex(int index) const;
    const StageGroupData& GetFirstGroup() const { return stageGroups.at(0); }
};

struct StageCollectionData {
    StageStartGroupData startGroup;
    StagePoolData stagePool;

    static StageCollectionData Read(const DataNode& node);

    const StageGroupData* GetGroupDataByID(int id) const;
};

}  // namespace hh
