#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/AnimSpeed.h"

namespace hh {

class CanvasGroup;
class UIRect;

/// On an element of a screen: slides it in whenever it is shown and out as the screen is returned, or runs an endless
/// decorative loop. It takes over all of its object's tweens.
class UIComponentAnimator : public Component {
public:
    enum class AnimType { SlideDown, SlideUp, SlideRight, SlideLeft, Continuous };
    enum class ContinuousAnimType {
        RotateLeft,
        RotateRight,
        IntervalShake,
        SinScale,
        SinMove,
        FadeInFromDownRepeat,
        FadeInFromUpRepeat,
        PressRelease,
        IntervalMove,
    };

    AnimType animType = AnimType::SlideDown;
    ContinuousAnimType contAnimType = ContinuousAnimType::RotateLeft;
    float ShakeDuration = 1;
    float ShakeInterval = 1;
    float ScaleFactor = 1.2f;
    Vec2 MoveValues{0.5f, 0};
    float MoveInterval = 1;
    Vec2 IntervalMoveValues{-10, 0};
    /// The anchored position that a slide ends at and `SinMove` swings around.
    Vec3 defaultPos;
    float animDelay = 0;
    AnimSpeed animSpeed = AnimSpeed::Normal;
    bool pauseAnimContinuous = false;
    Ease easeType = Ease::OutSine;
    Vec3 fadeMoveValues{100, 100, 0};
    /// Optional; the object's own when unset.
    Ref<CanvasGroup> CG;

    void ExecuteAnimEnter();
    /// Does nothing, and never calls back, for a loop.
    void ExecuteAnimExit(Action callback, float animTime);
    void ExecuteContinuousAnim();
    /// Also puts the element at position zero and scale one.
    void StopContinuousAnim();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    bool Loops() const { return animType == AnimType::Continuous; }
    float MoveSeconds() const;
    void Show();
    void StopMoving();
    Routine RunLoop();
    /// Returns the real seconds until the next tick.
    float Tick();
    void Shake();
    void StartFadeCycle(float direction);
    void StartPressCycle();
    void StartIntervalMove();

    Ref<UIRect> rt;
    bool isFirst = true;
    Vec3 offScreenPos;
    float shakeDamper = 1;
    Vec3 defPos;
    bool cycleStart = false;
    bool m_Leaving = false;  // the screen may be returned before its first frame
};

}  // namespace hh
