/*
 * Passes the opening of a chest along: the camera's event sets the animator's trigger, and the end
 * of the open state comes back through the visual to the chest, which reports its multiplier to
 * EnvironmentGenerator.
 */
#include "game/boss/BossChest.h"

#include "game/boss/BossStates.h"
#include "game/camera/CameraFollow.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh {

void BossChest::OnEnable() {
    Listen(CameraFollow::EventOnBossChestGenerationAnimation, [this] { m_BossChestVisual->SetOpen(); });
}

void BossChest::Init(const Vec3& position, const BossChestData& chestData) {
    Object().SetPosition(position);
    m_ChestData = chestData;
    // Gives the visual its way back; OnOpened is called through it.
    m_BossChestVisual->Init(*this);
}

void BossChest::ResetToDefaults() { m_BossChestVisual->ResetToDefaults(); }

void BossChest::OnOpened() const { EnvironmentGenerator::Instance().OnChestOpened(m_ChestData.multiplier); }

void BossChestVisual::OnEnable() {
    Listen(Open::EventOnOpenOver, [this] { m_Chest->OnOpened(); });
}

void BossChestVisual::ResetToDefaults() { m_Animator->Rebind(); }

void BossChestVisual::SetOpen() { m_Animator->SetTrigger("Open"); }

}  // namespace hh
