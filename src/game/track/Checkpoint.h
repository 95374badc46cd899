#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// A pole whose flag goes up as the character comes.
class Checkpoint : public Component {
public:
    Ref<SceneObject> m_Flag;

    void Init(const Vec3& localPosition, const Quat& worldRotation);
    void OnCheckpointReached();
};

}  // namespace hh
