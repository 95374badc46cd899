#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

class Image;

/// A burst of gems that spread out and then fly to the gem balance, on unscaled time. It switches its object off as the
/// last one arrives.
class UIGemFragments : public Component {
public:
    std::vector<Ref<Image>> gems;
    float spreadTime = 0.5f;
    float moveTime = 1;

    /// Fills `gems` with every image below this object.
    void LoadGems();
    /// `callback` runs half a second after the average gem has arrived.
    void Initialize(const SceneObject& target, Action callback);

private:
    void Launch(Image& gem, const Vec2& target);
    void Arrive(Image& gem);

    std::size_t gemTweensCompleted = 0;
};

}  // namespace hh
