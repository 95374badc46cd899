#include "game/scenery/LightHelper.h"

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void LightHelper::OnCreate() { defEulers = Object().EulerAngles(); }

// Only the picture's shadows read the light.
void LightHelper::OnUpdate() {
    if (target && Application::GetHost().WantsDrawing())
        Object().SetEulerAngles(defEulers + Vec3(0, target->EulerAngles().y, 0));
}

}  // namespace hh
