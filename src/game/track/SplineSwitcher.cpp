/*
 * Raises the switch to the target spline first, then hides the fall objects until ResetToDefaults
 * shows them again.
 */
#include "game/track/SplineSwitcher.h"

#include "engine/scene/SceneObject.h"

namespace hh {

void BridgeSplineSwitcher::OnSplineEnter() {
    SplineSwitcher::OnSplineEnter();
    SetFallsActive(false);
}

void BridgeSplineSwitcher::SetFallsActive(bool active) {
    for (const auto& fall : m_BridgeFallGOs) fall->SetActive(active);
}

}  // namespace hh
