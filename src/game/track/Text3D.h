#pragma once

#include <string>

#include "game/base/PoolItem.h"

namespace hh {

class WorldText;

/// The pooled "3DText": words that rise over the world, fade and return themselves.
class Text3D : public Component, public IResetToDefaults {
public:
    Ref<WorldText> textMesh;

    /// Place the object first.
    void Init(std::string msg, float fontSize, float yDelta);
    void ResetToDefaults() override;
};

}  // namespace hh
