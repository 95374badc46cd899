#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace hh {

class Image;
class Text;

/// The finish run's tap meter: it passes taps to the game manager and shows the kick's power gauge.
class UITapTapSlider : public Component {
public:
    /// With the gauge as it was shown before the tap.
    static inline Event<float> onTapTap;

    Ref<Image> FillImg;
    Ref<SceneObject> TapHelper;
    Ref<Text> rewardText;

    /// The localisation key of the praise for a gauge value; empty for none.
    static std::string_view RatingKey(float fill);

    void Init();
    void Tap();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnFinishLineCrossed();

    float fillAmt = 0;
    bool isInit = false;
    int tapCount = 0;
};

}  // namespace hh
