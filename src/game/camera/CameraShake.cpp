/*
 * Swings the rig sideways in a routine that fades out over the given time. One shake runs at a
 * time, and ShakeMain finds the rig above the main camera.
 */
#include "game/camera/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "game/base/ABTestManager.h"

namespace hh {

void CameraShake::ShakeMain(float seconds) {
    const Camera* camera = Camera::Main();
    if (auto* shake = camera ? camera->Object().GetInParent<CameraShake>() : nullptr) shake->ShakeCam(seconds);
}

void CameraShake::ShakeCam(float seconds) {
    m_Shake.Stop();
    m_Shake = StartRoutine(Shake(seconds));
}

Routine CameraShake::Shake(float seconds) {
    SceneObject& rig = Object();
    const float startX = rig.LocalPosition().x;
    for (float elapsed = 0; elapsed < seconds;) {
        co_await Wait::EndOfFrame();
        elapsed += Time::Delta();
        const float damper = 1 - Evaluate(Ease::OutCubic, Clamp01(elapsed / seconds));
        const float swing = glm::degrees(static_cast<float>(std::cos(30 * Time::Now()))) / 2;
        // The cosine in degrees, halved, reaches about 28.6 either way; clamped to 20 and divided
        // by 20 it stays within -1 and 1, flat at the peaks.
        const float offset = shakeAmt * damper * std::clamp(swing, -shakeFactor, shakeFactor) / shakeFactor;
        if (ABTestManager::Instance().BreakLinearity) {
            // The offsets add up, so each counts for its share of a frame at the usual rate.
            rig.SetPosition(rig.Position() + rig.Right() * offset * (Time::Delta() * 60));
        } else {
            // Counted from the starting x, so the offsets don't pile up. The last step has a
            // damper of 0 and puts the rig back there.
            rig.SetLocalPosition({startX + offset, rig.LocalPosition().y, rig.LocalPosition().z});
        }
    }
}

}  // namespace hh
