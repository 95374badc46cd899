#pragma once

#include "game/base/PoolItem.h"
#include "game/boss/BossData.h"

namespace hh {

class Animator;
class BossChestVisual;

/// What a fallen boss leaves. It opens when the camera has reached it, and gives the level its multiplier.
class BossChest : public Component, public IResetToDefaults {
public:
    Ref<BossChestVisual> m_BossChestVisual;

    void Init(const Vec3& position, const BossChestData& chestData);
    void ResetToDefaults() override;

    void OnOpened() const;

protected:
    void OnEnable() override;

private:
    BossChestData m_ChestData;
};

class BossChestVisual : public Component, public IResetToDefaults {
public:
    Ref<Animator> m_Animator;

    void Init(BossChest& chest) { m_Chest = chest; }
    void ResetToDefaults() override;

    void SetOpen();

protected:
    void OnEnable() override;

private:
    Ref<BossChest> m_Chest;
};

}  // namespace hh
