#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace hh {

/// Asks the camera on its object to keep the scene's depth, which some devices otherwise discard.
class FixDepthForAndroid : public Component {
protected:
    void OnCreate() override { Object().Require<Camera>().depthTexture = true; }
};

}  // namespace hh
