#pragma once

#include "game/base/PoolItem.h"

namespace hh {

class Image;

/// A cloud that fades in, drifts to the right and fades out.
class UICloud : public Component, public IResetToDefaults {
public:
    Ref<Image> cloud;
    /// For a cloud that is part of a screen: it sets off by itself, with the next three, the first time it is shown.
    bool isStaticInstantiation = false;
    float lifetimeStatic = 0;
    float moveXStatic = 0;
    float alphaStatic = 1;

    void Init(float lifetime, float moveX, float alpha);
    void ResetToDefaults() override { isStaticInstantiation = false; }

protected:
    void OnEnable() override;

private:
    void Vanish();
};

/// Sends a cloud off from its object every few real seconds. Lengths are in its object's units.
class UICloudCreator : public Component {
public:
    float minInterval = 6;
    float maxInterval = 10;
    float minMoveX = 550;
    float maxMoveX = 700;
    float minLifetime = 35;
    float maxLifetime = 40;
    int minSize = 20;
    int maxSize = 70;

protected:
    void OnUpdate() override;

private:
    void GenerateCloud();

    double nextCloudTime = 0;
};

}  // namespace hh
