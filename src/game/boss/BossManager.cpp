/*
 * Reads the boss tuning once at start-up, then takes a boss from the pool for the level in play
 * and later gives it back. Init has to run before GenerateBoss, which picks from the data read
 * there.
 */
#include "game/boss/BossManager.h"

#include "engine/core/DataNode.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/boss/BossController.h"

namespace hh {

void BossManager::Init(Action callBack) {
    m_BossDatas = BossDatas::Read(DataNode::Load("Tuning/Bosses.json"));
    FinishInit(callBack);
}

void BossManager::GenerateBoss(float speed, SplineHelper* spline, SceneObject& parent, BlockColor color) {
    const BossData& data = m_BossDatas.GetBossDataByLevel(CurrentGame->level);
    m_CurrentBoss = ObjectPool::Instance().Take<BossController>(GameTags::Boss, "Boss");
    m_CurrentBoss->Object().SetParent(&parent);
    m_CurrentBoss->Init(spline, speed, color, data, m_BossDatas.m_BossBaseData);
    EventOnBossSpawn.Raise();
}

void BossManager::ReturnCurrentBoss() {
    // The field is cleared before the pool gets the object, so a second call does nothing.
    if (m_CurrentBoss) ObjectPool::Instance().ReturnItemToPool(&std::exchange(m_CurrentBoss, nullptr)->Object());
}

}  // namespace hh
