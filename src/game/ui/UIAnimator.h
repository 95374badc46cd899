#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hh {

class CanvasGroup;
class Image;
class UIRect;

/// On the root of a screen, beside its `CanvasGroup`: plays it in whenever it is shown, and out when the pool takes it
/// back, on unscaled time. The screen is interactable only from the end of the one to the start of the other.
class UIAnimator : public Component {
public:
    enum class OpenType { Animate, Fade };
    enum class AnimationType { FromTop, FromLeft, FromRight, FromBottom, ScaleSmalToBig };

    static inline Event<SceneObject&> animComplete;
    /// The screen has finished its exit and is back in the pool.
    static inline Event<SceneObject&> uiElementReturnedBack;

    OpenType openType = OpenType::Animate;
    Ease smoothingCurveType = Ease::Linear;
    Ease exitSmoothingCurve = Ease::InBack;
    AnimationType animType = AnimationType::FromTop;
    /// The panel that moves or scales; optional for a fade. The tweens belong to it where there is one, so that a
    /// screen can cancel its own without stranding itself half shown.
    Ref<UIRect> MainUIContainer;
    /// The dimmer behind the panel; optional.
    Ref<Image> focusBG;
    float fadeInSpeed = 0;   // seconds, like the next two
    float fadeOutSpeed = 0;  // 0 stands for 0.1
    float animSpeed = 0.4f;

    /// Calls off an exit that is under way, along with its callbacks.
    void ExecuteEnterAnim();
    /// `speed` is in seconds; a fade takes `fadeOutSpeed` instead. A second call joins the exit that is under way.
    void ExecuteExitAnim(Action callBack, float speed, float delay = 0);
    /// For the pool.
    void UIElementReturnedBack();
    void DecideOffScreenPos();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    struct Pose {
        float alpha = 0;
        Color background;
        Vec3 position;
        Vec3 scale;
    };

    bool Fades() const { return openType == OpenType::Fade; }
    bool Slides() const { return !Fades() && animType != AnimationType::ScaleSmalToBig; }
    void RecordLayout();
    Pose CurrentPose() const;
    Pose HiddenPose() const;
    void Apply(const Pose& pose);
    void AnimateTo(const Pose& target, float seconds, Ease ease, Action onComplete);
    void AnimComplete();
    void FinishExit();

    Ref<CanvasGroup> cg;
    Vec3 defContainerPos;
    Color zeroAlpha;
    Color normalColor;
    bool firstTime = true;
    Vec3 offScreenPos;
    Tween m_Motion;
    std::vector<Action> m_ExitCallbacks;  // not empty while an exit is under way
};

}  // namespace hh
