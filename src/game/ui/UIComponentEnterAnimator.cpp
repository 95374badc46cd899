/*
 * Plays an element's entrance or exit by driving its scale, position and alpha from one progress
 * value. Being shown leads through AnimEnter, which may wait, to ExecuteAnim, which picks a
 * helper; the helper builds a step function and hands it to Play. Finish then raises the shared
 * event and may give the element back to the pool. `m_Effect` holds whichever tween is pending,
 * the delay or the effect, so cancelling it stops the sequence at either stage.
 */
#include "game/ui/UIComponentEnterAnimator.h"

#include <optional>

#include "engine/ui/Canvas.h"
#include "game/base/ObjectPool.h"

namespace hh {
namespace {

// Divisors of the pace.
constexpr float speedFactorForScale = 4;
constexpr float speedFactorForFade = 2;
constexpr float kFadeAfterMoving = 0.25f;

}  // namespace

void UIComponentEnterAnimator::OnEnable() {
    if (!CG) CG = Object().Get<CanvasGroup>();
    if (isFirst) {
        SetAlpha(0);  // a picture may be drawn before the first frame
    } else {
        AnimEnter();
    }
}

void UIComponentEnterAnimator::OnFirstFrame() {
    // Read once, with z dropped; a later showing slides in to this same spot, wherever the element
    // stands by then.
    defPos = Vec3(Vec2(Object().LocalPosition()), 0);
    AnimEnter();
    isFirst = false;
}

void UIComponentEnterAnimator::OnDisable() { m_Effect.Cancel(); }

void UIComponentEnterAnimator::AnimEnter() {
    m_Effect.Cancel();
    SetAlpha(0);
    if (animDelay > 0) {
        m_Effect = Tween::After(Object(), animDelay, [this] { ExecuteAnim(); }).Unscaled();
    } else {
        ExecuteAnim();
    }
}

void UIComponentEnterAnimator::ExecuteAnim() {
    using enum AnimType;
    switch (animType) {
        case BigToNormal:
            return ScaleIn(bigScale);
        case SmallToNormal:
            return ScaleIn(smallScale);
        case FadeInFromUp:
            return MoveIn({0, 1});
        case FadeInFromDown:
            return MoveIn({0, -1});
        case FadeInFromLeft:
            return MoveIn({-1, 0});
        case FadeInFromRight:
            return MoveIn({1, 0});
        case FadeOutMovingUp:
            return MoveOut({0, 1});
        case FadeOutMovingDown:
            return MoveOut({0, -1});
        case FadeOutMovingLeft:
            return MoveOut({-1, 0});
        case FadeOutMovingRight:
            return MoveOut({1, 0});
        case FadeOutAfterMoving:
            return MoveThenFadeOut();
        case FadeOut:
            if (CG) FadeAway(MoveSeconds(), [this] { Finish(); });
            return;
    }
}

float UIComponentEnterAnimator::MoveSeconds() const { return ToSeconds(animSpeed) / speedFactorForFade; }

// Scale runs from `from` to 1. With `bigScale` at 4, progress 0 gives 4, 0.5 gives 2.5 and 1 gives
// 1; it is unclamped, so an ease that overshoots to 1.1 dips to 0.7.
void UIComponentEnterAnimator::ScaleIn(float from) {
    const auto apply = [this, from](float t) {
        Object().SetLocalScale(Vec3(LerpUnclamped(1.0f, from, 1 - t)));
        SetAlpha(t);
    };
    // Sets the starting look at once, rather than at the tween's first step.
    apply(0);
    Play(ToSeconds(animSpeed) / speedFactorForScale, apply, [this] { Finish(); });
}

void UIComponentEnterAnimator::MoveIn(const Vec2& direction) {
    const auto apply = [this, direction](float t) {
        // For FadeInFromUp with a move value of 100, the element starts 100 above `defPos`, is 25
        // above it at progress 0.75 and lands on it at 1.
        Object().SetLocalPosition(defPos + Vec3(direction, 0) * fadeMoveValues * (1 - t));
        SetAlpha(t);
    };
    apply(0);
    Play(MoveSeconds(), apply, [this] { Finish(); });
}

void UIComponentEnterAnimator::MoveOut(const Vec2& direction) {
    const auto apply = [this, shift = Shift(direction)](float t) {
        shift(t);
        SetAlpha(1 - t);
    };
    // The shift is not applied here, as that would fix its start before the element is placed;
    // just the alpha that AnimEnter left at 0 needs undoing.
    SetAlpha(1);
    Play(MoveSeconds(), apply, [this] { Finish(); });
}

void UIComponentEnterAnimator::MoveThenFadeOut() {
    SetAlpha(1);
    Play(MoveSeconds(), Shift({1, 1}), [this] {
        if (!CG) return Finish();
        // Started first, so that a listener which switches the element off calls it off too.
        FadeAway(kFadeAfterMoving, [this] { ReturnIfFlagged(); });
        // Listeners hear of the end of the move, while the return to the pool waits for the fade.
        enterAnimComplete.Raise(Object());
    });
}

void UIComponentEnterAnimator::FadeAway(float seconds, Action onComplete) {
    const auto apply = [this](float t) { SetAlpha(1 - t); };
    apply(0);
    Play(seconds, apply, std::move(onComplete));
}

void UIComponentEnterAnimator::Play(float seconds, std::function<void(float)> apply, Action onComplete) {
    m_Effect.Cancel();
    m_Effect = Tween::Value(Object(), 0, 1, seconds, std::move(apply))
                   .SetEase(easeType)
                   .Unscaled()
                   .OnComplete(std::move(onComplete));
}

std::function<void(float)> UIComponentEnterAnimator::Shift(const Vec2& direction) {
    // A pooled element is shown before its taker places it, so the start is read at the first step.
    return [this, direction, start = std::optional<Vec3>()](float t) mutable {
        if (!start) start = Object().LocalPosition();
        Object().SetLocalPosition(*start + Vec3(direction, 0) * fadeMoveValues * t);
    };
}

void UIComponentEnterAnimator::SetAlpha(float alpha) {
    // Clamped because an overshooting ease takes progress outside 0 to 1.
    if (CG) CG->alpha = Clamp01(alpha);
}

void UIComponentEnterAnimator::Finish() {
    enterAnimComplete.Raise(Object());
    ReturnIfFlagged();
}

void UIComponentEnterAnimator::ReturnIfFlagged() {
    if (isAutoReturnToPoolAfterAnim) ObjectPool::Instance().ReturnItemToPool(&Object());
}

}  // namespace hh
