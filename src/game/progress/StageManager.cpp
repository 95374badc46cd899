/*
 * Keeps the player's position as a total level, a stage number and a sub-level, beside a copy of
 * the current stage. `Init` loads the stage lists and has to run before anything is looked up in
 * them. `Initialize` then takes the position from the save, and each win or jump changes it and
 * writes it back.
 */
#include "game/progress/StageManager.h"

#include "engine/core/DataNode.h"
#include "game/base/CurrentGame.h"
#include "game/progress/GameDataManager.h"

namespace hh {

void StageManager::Init(Action callBack) {
    m_ControlStageCollectionData = StageCollectionData::Read(DataNode::Load("Tuning/Stages.json"));
    FinishInit(callBack);
}

StageDetails StageManager::GetStageDetailsByTotalLevel(int level) const {
    const auto& [start, pool] = m_ControlStageCollectionData;
    if (start.IsOnStartGroup(level)) return start.GetStageDetailsBylevel(level);
    // The pool counts from its own first level, so the start levels come off here and the start
    // stages are added below. With 2 start stages of 8 levels in all, level 9 is pool level 1 and
    // lies in stage 3.
    StageDetails details = pool.GetStageDetailsByLevel(level - start.GetStartGroupSubLevelsCount());
    details.stageLevel += static_cast<int>(start.startGroup.size());
    return details;
}

void StageManager::Initialize() {
    const PlayerData& saved = GameDataManager::Instance().GetPlayerData();
    m_TotalLevel = std::max(saved.Level, 1);
    const StageDetails details = GetStageDetailsByTotalLevel(m_TotalLevel);
    // A saved stage or sub-level of 0 or less is replaced by the one worked out from the total
    // level.
    m_StageLevel = saved.StageLevel > 0 ? saved.StageLevel : details.stageLevel;
    m_SubLevel = saved.SubLevel > 0 ? saved.SubLevel : details.subLevel;
    if (details.stageGroup) m_CurrentStageGroup = *details.stageGroup;

    // Sub-levels count from 1 but the stage's entries from 0. The current stage has to be set
    // before this, since both tests look in it.
    CurrentGame->isBossLevel = IsBossLevel(m_SubLevel - 1);
    CurrentGame->isBonusLevel = IsBonusLevel(m_SubLevel - 1);
}

void StageManager::OnLevelComplete() {
    // Advanced first, because `TakeNextGroup` chooses by the level to be played next.
    m_TotalLevel = SaturatingAdd(m_TotalLevel, 1);
    if (m_SubLevel >= SubLevelCount()) {
        m_CurrentStageGroup = TakeNextGroup();
        m_StageLevel = SaturatingAdd(m_StageLevel, 1);
        m_SubLevel = 1;
    } else {
        ++m_SubLevel;
    }
    SaveGameData();
}

// A start stage is found by level, a pool stage by a running index that moves on with each call
// and wraps after the last.
const StageGroupData& StageManager::TakeNextGroup() {
    const auto& [start, pool] = m_ControlStageCollectionData;
    if (start.IsOnStartGroup(m_TotalLevel)) return start.GetStartGroupByLevel(m_TotalLevel);
    if (m_CurrentPoolIndex >= std::ssize(pool.stageGroups)) m_CurrentPoolIndex = 0;
    return pool.GetStageGroupDataByIndex(m_CurrentPoolIndex++);
}

void StageManager::OnCheatLevelChange(int newLevel) {
    m_TotalLevel = std::max(newLevel, 1);
    const StageDetails details = GetStageDetailsByTotalLevel(m_TotalLevel);
    m_CurrentPoolIndex = details.poolIndex;
    m_StageLevel = details.stageLevel;
    m_SubLevel = details.subLevel;
    if (details.stageGroup) m_CurrentStageGroup = *details.stageGroup;
    SaveGameData();
}

void StageManager::SaveGameData() const {
    auto& saves = GameDataManager::Instance();
    // Changes a copy of the whole record, so that the palette and skin progress, which are not
    // kept here, go back as they were.
    PlayerData player = saves.GetPlayerData();
    player.StageLevel = m_StageLevel;
    player.SubLevel = m_SubLevel;
    player.Level = m_TotalLevel;
    player.GroupID = m_CurrentStageGroup.Id();
    player.PoolIndex = m_CurrentPoolIndex - 1;
    saves.SetPlayerData(player);
}

}  // namespace hh
