#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Shakes the camera rig sideways.
class CameraShake : public Component {
public:
    /// Shakes the rig of the main camera, if it has one.
    static void ShakeMain(float seconds);

    float shakeFactor = 20;
    /// The largest offset.
    float shakeAmt = 2.5f;

    /// Replaces a shake that is under way.
    void ShakeCam(float seconds);

private:
    Routine Shake(float seconds);

    RoutineHandle m_Shake;
};

}  // namespace hh
