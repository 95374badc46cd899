/*
 * Records a z offset on creation and reapplies it each frame to whatever `Followed` returns.
 */
#include "game/scenery/ZFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void ZFollower::OnCreate() {
    const SceneObject* followed = Followed();
    // With nothing to follow yet, the object's whole z becomes the distance.
    defDistance = Object().Position().z - (followed ? followed->Position().z : 0);
}

void ZFollower::OnUpdate() {
    const SceneObject* followed = Followed();
    if (!followed) return;
    Vec3 position = Object().Position();
    // At 20, a followed x of 10 gives 8.
    if (xVariation > 0) position.x = followed->Position().x * (100 - xVariation) / 100;
    position.z = followed->Position().z + defDistance;
    Object().SetPosition(position);
}

SceneObject* CameraZFollower::Followed() {
    // Looked up again on each call until a main camera exists.
    if (!followCam) followCam = Camera::Main();
    return followCam ? &followCam->Object() : nullptr;
}

}  // namespace hh
