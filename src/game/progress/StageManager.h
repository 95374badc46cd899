#pragma once

#include "game/base/KOB_JY_Singleton.h"
#include "game/progress/StageData.h"

namespace hh {

/// Places the level number in its stage, and moves on when a level is won.
class StageManager : public KOB_JY_Singleton<StageManager>, public IInitCallBack {
public:
    void Init(Action callBack) override;

    /// Takes the saved position and marks the level in `CurrentGame` as boss or bonus. At each load of the main scene.
    void Initialize();
    /// Advances and saves.
    void OnLevelComplete();
    /// Jumps and saves; the caller loads the level.
    void OnCheatLevelChange(int newLevel);
    void ResetStage() { m_SubLevel = 1; }

    StageDetails GetStageDetailsByTotalLevel(int level) const;

    /// Of the current stage, counted from 0.
    bool IsBossLevel(int subLevel) const {
        return m_CurrentStageGroup.GetStageLevelDataBySubLevel(subLevel).isBossLevel;
    }
    bool IsBonusLevel(int subLevel) const {
        return m_CurrentStageGroup.GetStageLevelDataBySubLevel(subLevel).isBonusLevel;
    }
    int SubLevelCount() const { return m_CurrentStageGroup.SubLevelCount(); }
    /// Counted from 1.
    int CurrentSubLevel() const { return m_SubLevel; }

private:
    const StageGroupData& TakeNextGroup();
    void SaveGameData() const;

    StageCollectionData m_ControlStageCollectionData;
    StageGroupData m_CurrentStageGroup{0, {{}}};
    int m_StageLevel = 1;
    int m_SubLevel = 1;
    int m_TotalLevel = 1;
    int m_CurrentPoolIndex = 0;  // of the next pool stage to take in this process
};

}  // namespace hh
