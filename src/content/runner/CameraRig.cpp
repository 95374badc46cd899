#include "content/WorldKit.h"
#include "content/runner/Runner.h"
#include "content/runner/RunnerEffects.h"
#include "engine/render/Camera.h"
#include "game/base/Tags.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/CameraShake.h"
#include "game/camera/FixDepthForAndroid.h"

namespace hh::content {

void AddCameraRig(SceneObject& scene) {
    SceneObject& rig = scene.AddChild("CameraRig");
    auto& follow = rig.Add<CameraFollow>();
    // These keep the character clear of the menu's hint, and of the edge of a narrow screen.
    follow.preStartEulers = {25, -25, 0};
    follow.preKick.eulers.y = -22;
    follow.kick.eulers.y = -35;
    // High and far back, to take in the whole flight and to see each tile's sign over the one before.
    follow.postKick = {{4, 14, -17}, {21, -17, 0}};
    follow.scoreMultEnd = {{-7, 9, -8}, {15, 0, 0}};
    rig.Add<CameraShake>().shakeAmt = 1;

    SceneObject& eye = rig.AddChild("MainCamera");
    eye.SetTag(Tags::kMainCamera);
    follow.cam = eye.Add<Camera>();
    eye.Add<FixDepthForAndroid>();
    // Obstacles fade as this reaches them.
    AddKinematicBody(eye);
    AddTrigger(eye, {6, 6, 8}, {0, -1, 3});
    follow.feverFX = AddEffect(eye, "FeverFX", FeverRush(), {0, 0, 22}, {0, 180, 0});
}

}  // namespace hh::content
