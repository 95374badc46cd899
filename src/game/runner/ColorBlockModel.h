#pragma once

#include "engine/scene/SceneObject.h"
#include "game/runner/Floater.h"

namespace hh {

/// The visible body of a `ColorBlock`, beside its `Floater`.
class ColorBlockModel : public Component {
public:
    void ActivateFloater() { Object().Require<Floater>().Activate(); }
    void DisableFloater() { Object().Require<Floater>().Disable(); }
};

}  // namespace hh
