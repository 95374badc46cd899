#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// A coin that flies to the balance and then returns to the pool.
class UICoinDynamic : public Component {
public:
    /// A coin has arrived.
    static inline Event<> EventOnUICoinAnim;

    /// Takes a coin from the pool and puts it on `screen`, at `position` from its pivot.
    static UICoinDynamic& Spawn(SceneObject& screen, const Vec2& position);

    void AnimTo(float x, float y);

protected:
    void OnDisable() override;
};

}  // namespace hh
