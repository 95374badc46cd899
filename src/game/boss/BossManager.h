#pragma once

#include "game/base/BlockColor.h"
#include "game/base/KOB_JY_Singleton.h"
#include "game/boss/BossData.h"

namespace hh {

class BossController;
class SplineHelper;

/// Brings on the boss of the level in play.
class BossManager : public KOB_JY_Singleton<BossManager>, public IInitCallBack {
public:
    static inline Event<> EventOnBossSpawn;

    void Init(Action callBack) override;

    void GenerateBoss(float speed, SplineHelper* spline, SceneObject& parent, BlockColor color);
    void ReturnCurrentBoss();
    /// The one that was generated last, or null once it has been returned.
    BossController* CurrentBoss() const { return m_CurrentBoss; }

protected:
    void OnDestroy() override { EventOnBossSpawn.Clear(); }

private:
    BossDatas m_BossDatas;
    Ref<BossController> m_CurrentBoss;
};

}  // namespace hh
