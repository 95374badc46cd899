#pragma once

#include "engine/scene/SceneObject.h"
#include "game/finish/IChunkEnd.h"

namespace hh {

/// The place that the boss hovers over and falls into. It scores nothing.
class BossMultiplierEnd : public Component, public IChunkEnd {
public:
    Ref<SceneObject> m_AreaTransform;

    void Init() override {}
    float GetSize() const override { return m_AreaTransform->LocalScale().z; }
    Vec3 GetAreaPos() const override { return m_AreaTransform->Position(); }
};

}  // namespace hh
