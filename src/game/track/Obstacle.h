#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hh {

class MeshRenderer;

/// A hazard that folds flat for fever and after a revive. Its origin is where it stands on the road.
class Obstacle : public Component {
public:
    /// Also folds when the character enters its trigger.
    bool OnTriggerClose = false;
    /// Turns translucent when the camera enters it.
    bool fadeWhenClose = true;
    bool hideForFever = true;
    Ref<Collider> mainCol;
    Ref<MeshRenderer> mr;  // may be missing

    void CloseObstacle();
    void SetAlpha(float val);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void CloseIfPlayerWithin(float distance);

    Vec3 defScale{1};
    Tween m_Fold;
    bool entered = false;
};

/// Marks an obstacle that hangs over the road.
class HeightObstacle : public Component {};

}  // namespace hh
