#pragma once

#include "engine/scene/Component.h"
#include "game/runner/PowerUpData.h"

namespace hh {

/// A power-up lying on the track.
class PowerUp : public Component {
public:
    static inline Event<const PowerUpData&> onPowerUpTaken;

    void Init(const PowerUpData& data);

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    PowerUpData m_data;
    bool picked = false;
    bool m_magnetPowerUpActive = false;
};

/// The effect that the character wears. It returns itself to the pool when its power-up ends.
class PowerUpFX : public Component {
public:
    PowerUpType m_type = PowerUpType::Magnet;

protected:
    void OnEnable() override;
};

}  // namespace hh
