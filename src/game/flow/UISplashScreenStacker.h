#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace hh {

class Image;
class UIComponentEnterAnimator;

/// Builds the splash screen's stack, sliding its pieces in from either side in turn.
class UISplashScreenStacker : public Component {
public:
    /// Bottom first, each with its animator at the same index.
    std::vector<Ref<Image>> stackImages;
    std::vector<Ref<UIComponentEnterAnimator>> stackAnims;
    Color BottomColor;
    Color TopColor;

    void ResetAllStacks();

protected:
    void OnEnable() override;

private:
    Routine AnimateStack();
};

}  // namespace hh
