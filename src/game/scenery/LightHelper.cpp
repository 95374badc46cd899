#include "game/scenery/LightHelper.h"

#include "engine/scene/SceneObject.h"

namespace hh {

void LightHelper::OnCreate() { defEulers = Object().EulerAngles(); }

void LightHelper::OnUpdate() {
    if (target) Object().SetEulerAngles(defEulers + Vec3(0, target->EulerAngles().y, 0));
}

}  // namespace hh
