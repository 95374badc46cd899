#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// On the water, which it switches off for the cohort that runs through a city.
class WaterFollower : public Component {
public:
    static inline Ref<SceneObject> target;

protected:
    void OnCreate() override;
};

}  // namespace hh
