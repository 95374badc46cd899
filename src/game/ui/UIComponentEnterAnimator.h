#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/AnimSpeed.h"

namespace hh {

class CanvasGroup;

/// Plays one effect, on unscaled time, whenever its element is shown. Without a canvas group nothing fades.
class UIComponentEnterAnimator : public Component {
public:
    enum class AnimType {
        BigToNormal,
        SmallToNormal,
        FadeOutMovingUp,
        FadeInFromUp,
        FadeInFromDown,
        FadeInFromLeft,
        FadeInFromRight,
        FadeOut,
        FadeOutMovingLeft,
        FadeOutMovingRight,
        FadeOutMovingDown,
        FadeOutAfterMoving,
    };

    static inline Event<SceneObject&> enterAnimComplete;

    /// Optional; the object's own when unset.
    Ref<CanvasGroup> CG;
    AnimType animType = AnimType::BigToNormal;
    AnimSpeed animSpeed = AnimSpeed::Normal;
    Ease easeType = Ease::OutSine;
    float animDelay = 0;
    bool isAutoReturnToPoolAfterAnim = false;
    float bigScale = 4;
    float smallScale = 0.5f;
    Vec3 fadeMoveValues{100, 100, 0};

    /// Hides the element, and plays the effect after `animDelay`.
    void AnimEnter();
    void ExecuteAnim();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    float MoveSeconds() const;
    void ScaleIn(float from);
    void MoveIn(const Vec2& direction);
    void MoveOut(const Vec2& direction);
    void MoveThenFadeOut();
    void FadeAway(float seconds, Action onComplete);
    /// `apply` gets the eased progress.
    void Play(float seconds, std::function<void(float)> apply, Action onComplete);
    /// Moves the element by `fadeMoveValues` in all, from wherever it is placed.
    std::function<void(float)> Shift(const Vec2& direction);
    void SetAlpha(float alpha);
    void Finish();
    void ReturnIfFlagged();

    bool isFirst = true;
    Vec3 defPos;
    Tween m_Effect;
};

}  // namespace hh
