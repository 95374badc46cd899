#pragma once

#include <string_view>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"
#include "game/track/Prefab.h"

namespace hh {

/// Picks the obstacle courses, big-block patterns and risk-reward platforms. The first two kinds are introduced in list
/// order, one step for each level won, and come at random once the player has been through the list.
class SpecialPlatformsManager : public KOB_JY_Singleton<SpecialPlatformsManager>, public IInitCallBack {
public:
    void Init(Action callBack) override;

    // Each is taken from the pool.
    SceneObject& GetObstacle() { return m_Obstacles.TakeNext(); }
    SceneObject& GetBigBlock() { return m_BigBlocks.TakeNext(); }
    SceneObject& GetRiskRewardBlock();

    /// Forgets what this level has shown.
    void ResetParams() { m_Obstacles.shown = m_BigBlocks.shown = 0; }

private:
    /// A list whose position is kept in the settings.
    struct Sequence {
        SceneObject& TakeNext();
        void Advance();

        std::string_view indexKey;
        std::string_view randomKey;
        std::vector<Prefab> prefabs;
        int shown = 0;  // in this level
        /// Unlike `shown` it outlasts `ResetParams`, which comes before the news that the level is won.
        bool isInLevel = false;
    };

    void LoadDatas();
    void OnLevelFinished();

    Sequence m_Obstacles{"OBFPID", "OBFPIDRAND"};
    Sequence m_BigBlocks{"BBFPID", "BBFPIDRAND"};
    std::vector<Prefab> m_RiskRewards;
};

}  // namespace hh
