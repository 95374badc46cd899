/*
 * Deactivates its object on creation if the `CityScapes` test flag is set.
 */
#include "game/scenery/WaterFollower.h"

#include "engine/scene/SceneObject.h"
#include "game/base/ABTestManager.h"

namespace hh {

void WaterFollower::OnCreate() {
    if (ABTestManager::Instance().CityScapes) Object().SetActive(false);
}

}  // namespace hh
