#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "game/base/PoolItem.h"
#include "game/track/PickupType.h"

namespace hh {

class PickupGenerator;

/// A coin or a gem, taken by the character or by any block that touches it.
class Pickup : public Component, public IResetToDefaults {
public:
    /// With the amount and where the pickup was.
    static inline Event<PickupType, int, Vec3> onPickup;

    /// The visible part; the pickup's own object if it is not set.
    Ref<SceneObject> pickupObj;

    void Initialize(PickupType ptype, PickupGenerator* generator, int amt, float xOffset, bool showText);
    /// Pays once, and returns the pickup to the pool.
    void Collect();
    void SetAlpha(float val);
    void ShowParticleFX();
    static std::string_view GetFXName() { return "CollectFX"; }
    void ResetToDefaults() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<PickupGenerator> m_pickupGen;
    PickupType _pickuptype = PickupType::Diamond;
    int _amt = 0;
    bool _isCollected = false;
    bool _showText = false;
    bool m_magnetPowerUpActive = false;
};

}  // namespace hh
