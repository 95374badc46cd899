#pragma once

#include "engine/core/Math.h"
#include "game/base/PoolItem.h"

namespace hh {

class CloudCreator;
class MeshRenderer;

/// Drifts sideways until it arrives and goes back to the pool. It shows more the nearer the character is along z.
class Cloud : public Component, public IResetToDefaults {
public:
    Ref<MeshRenderer> mr;

    /// `moveX` is the world x at which it ends.
    void Init(CloudCreator& creator, float moveX);
    void ResetToDefaults() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Vec3 destPos;
    float speed = 1;
    bool alive = false;
    Ref<CloudCreator> initiator;
};

/// Lets clouds loose around its object, every few real seconds.
class CloudCreator : public Component {
public:
    float minInterval = 3;
    float maxInterval = 5;
    float minMoveX = -100;
    float maxMoveX = -150;
    float minScale = 0.4f;
    float maxScale = 0.75f;
    /// Made at once if it is enabled during a run.
    int initClouds = 2;
    /// It stops one beyond this.
    int maxClouds = 10;

    void OnCloudDestroyed() { --cloudCount; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine CreateInitialClouds();
    void CreateCloud(bool scaleFade);
    int DrawStartX() const;

    double nextCloudTime = 0;
    int cloudCount = 0;
};

}  // namespace hh
