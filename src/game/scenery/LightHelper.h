#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// Turns the light with the character, so that shadows fall the same way round every bend.
class LightHelper : public Component {
public:
    static inline Ref<SceneObject> target;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Vec3 defEulers;
};

}  // namespace hh
