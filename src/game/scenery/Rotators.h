#pragma once

#include "game/base/PoolItem.h"

namespace hh {

/// Turns about the world's y axis. Only a picture shows the turn, so frames that are not drawn save it up.
class SimpleRotator : public Component {
public:
    float speed = 10;  // degrees per second

protected:
    void OnUpdate() override;

private:
    float unshownDegrees = 0;
};

/// Turns about its own x axis from the start of the run, saving up the turn as `SimpleRotator` does.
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
    float unshownDegrees = 0;
};

}  // namespace hh
