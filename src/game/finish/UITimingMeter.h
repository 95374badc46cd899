#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/flow/RunDetails.h"

namespace hh {

class Animator;
class ParticleSystem;
class Text;

/// A finish game in which the player stops a swinging marker. It rates every stop `Normal` and leaves the gauge alone.
class UITimingMeter : public Component {
public:
    Ref<SceneObject> slider;
    /// With the bool "Perfect" and the trigger "Normal".
    Ref<Animator> onStopFXAnim;
    Ref<Text> stopTypeText;
    Ref<ParticleSystem> perfectPFX;
    Ref<SceneObject> TapHelper;

    void OnSliderStop();
    void ShowResult(SliderStopType result);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideHint();

    Vec3 defSliderPos;
    Tween m_HintTimer;
    bool canInput = true;
};

}  // namespace hh
