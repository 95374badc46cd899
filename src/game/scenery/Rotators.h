#pragma once

#include "game/base/PoolItem.h"

namespace hh {

/// Turns about the world's y axis.
class SimpleRotator : public Component {
public:
    float speed = 10;  // degrees per second

protected:
    void OnUpdate() override;
};

/// Turns about its own x axis from the start of the run.
class VehicleWheels : public Component, public IResetToDefaults {
public:
    /// Scales the rate; negative turns backwards.
    float dir = 1;

    /// The wheels stand still while a tutorial shows.
    void OnTutorialStatus(bool showing) { eopMult = showing ? 0 : 1; }
    void ResetToDefaults() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool canRotate = false;
    float eopMult = 1;
};

}  // namespace hh
