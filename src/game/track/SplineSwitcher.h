#pragma once

#include <vector>

#include "game/base/PoolItem.h"
#include "game/track/PlayerTrigger.h"

namespace hh {

class SplineHelper;

/// Sends the character onto another spline of the platform.
class SplineSwitcher : public PlayerTrigger {
public:
    static inline Event<SplineHelper*> switchToSpline;

    Ref<SplineHelper> TargetSpline;

protected:
    virtual void OnSplineEnter() { switchToSpline.Raise(TargetSpline); }

private:
    void OnPlayerEnter() final { OnSplineEnter(); }
};

/// The mouth of a narrow bridge. A character that has made it onto the bridge can no longer fall.
class BridgeSplineSwitcher : public SplineSwitcher, public IResetToDefaults {
public:
    std::vector<Ref<SceneObject>> m_BridgeFallGOs;

    void ResetToDefaults() override { SetFallsActive(true); }

protected:
    void OnSplineEnter() override;

private:
    void SetFallsActive(bool active);
};

}  // namespace hh
