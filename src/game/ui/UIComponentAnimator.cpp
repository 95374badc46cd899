/*
 * Animates one element of a screen, either sliding it in and out or repeating an effect for as
 * long as it is enabled. Enabling starts it, except the first time, when the first frame records
 * its position and then does so. A routine drives the repeating effects through Tick: some set the
 * pose directly on each call, while others start tweens and wait for their next turn. The tweens
 * belong to the element's object, so a new start can cancel whatever is still moving.
 */
#include "game/ui/UIComponentAnimator.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/OffScreen.h"

namespace hh {
namespace {

constexpr float kTurnSpeed = 100;  // degrees per second
constexpr float kWaveRate = 6;     // radians per second, at the fast pace
constexpr double kShakeRate = 40;
constexpr float kMaxShake = 15;
constexpr float kShakeStart = 0.99f;
constexpr float kPressedScale = 0.8f;
constexpr float kPressStep = 0.5f;  // each quarter of a press cycle

// The types name the direction of travel, so SlideRight comes in from beyond the left edge.
ScreenEdge EdgeOf(UIComponentAnimator::AnimType type) {
    using enum UIComponentAnimator::AnimType;
    if (type == SlideRight) return ScreenEdge::Left;
    if (type == SlideLeft) return ScreenEdge::Right;
    return type == SlideUp ? ScreenEdge::Bottom : ScreenEdge::Top;
}

// A full wave takes about 1.05 seconds at Fast, 2.1 at Normal and 4.2 at Slow.
float Wave(AnimSpeed speed) { return static_cast<float>(std::sin(kWaveRate * Time::UnscaledNow() / ToSeconds(speed))); }

}  // namespace

void UIComponentAnimator::OnCreate() {
    rt = Object().Get<UIRect>();
    if (!CG) CG = Object().Get<CanvasGroup>();
}

void UIComponentAnimator::OnEnable() {
    // Enabling forgets an earlier exit. One asked for between here and the first frame keeps
    // OnFirstFrame from showing the element.
    m_Leaving = false;
    if (!isFirst) Show();
}

void UIComponentAnimator::OnFirstFrame() {
    if (!rt) return;
    defPos = Vec3(rt->AnchoredPosition(), 0);
    isFirst = false;
    if (!m_Leaving) Show();
}

void UIComponentAnimator::OnDisable() {
    StopMoving();
    if (!rt) return;
    if (!Loops()) {
        Object().SetLocalPosition(offScreenPos);
    } else if (contAnimType == ContinuousAnimType::IntervalMove) {
        // A move may have been cut off midway, and the next one takes its start from wherever the
        // element lies.
        rt->SetAnchoredPosition({});
    }
}

void UIComponentAnimator::Show() {
    if (Loops()) {
        ExecuteContinuousAnim();
    } else {
        ExecuteAnimEnter();
    }
}

void UIComponentAnimator::ExecuteAnimEnter() {
    Tween::CancelAll(Object());
    // Worked out again for each entrance, because the top position depends on the current screen
    // height.
    offScreenPos = OffScreenPosition(defaultPos, EdgeOf(animType));
    Object().SetLocalPosition(offScreenPos);
    Tween::MoveLocal(Object(), defaultPos, MoveSeconds()).SetDelay(animDelay).SetEase(Ease::OutQuad).Unscaled();
}

void UIComponentAnimator::ExecuteAnimExit(Action callback, float animTime) {
    // A looping element, or one without a rect, has no exit, and its callback is not called.
    if (Loops() || !rt) return;
    m_Leaving = true;
    cycleStart = false;
    Tween::CancelAll(Object());
    offScreenPos = OffScreenPosition(defaultPos, EdgeOf(animType));
    Tween::MoveLocal(Object(), offScreenPos, animTime).SetEase(Ease::InQuad).Unscaled().OnComplete(std::move(callback));
}

void UIComponentAnimator::ExecuteContinuousAnim() {
    // A routine left running would tick beside the new one and apply the effect twice.
    StopMoving();
    cycleStart = true;
    shakeDamper = 1;
    StartRoutine(RunLoop());
}

void UIComponentAnimator::StopContinuousAnim() {
    StopMoving();
    Object().SetLocalPosition({});
    Object().SetLocalScale(Vec3(1));
}

float UIComponentAnimator::MoveSeconds() const { return ToSeconds(animSpeed) / 2; }

void UIComponentAnimator::StopMoving() {
    Tween::CancelAll(Object());
    StopAllRoutines();
}

Routine UIComponentAnimator::RunLoop() {
    if (animDelay > 0) co_await Wait::RealSeconds(animDelay);
    while (true) {
        // While paused the loop keeps turning without Tick, so the effect resumes by itself.
        // Tweens that have already started play on.
        const float pause = pauseAnimContinuous ? 0 : Tick();
        co_await Wait::RealSeconds(pause);
    }
}

float UIComponentAnimator::Tick() {
    using enum ContinuousAnimType;
    switch (contAnimType) {
        case RotateLeft:
        case RotateRight: {
            const float turn = Time::Delta() * (contAnimType == RotateLeft ? kTurnSpeed : -kTurnSpeed);
            // Normalising each time keeps the rounding errors of repeated products from distorting
            // the rotation.
            Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(turn, kForward)));
            break;
        }
        case IntervalShake:
            Shake();
            break;
        case SinScale:
            // With a ScaleFactor of 1.2 the scale runs between 1 and 1.2. The absolute value gives
            // two pulses per wave.
            Object().SetLocalScale(Vec3((ScaleFactor - 1) * std::abs(Wave(animSpeed)) + 1));
            break;
        case SinMove:
            rt->SetAnchoredPosition(Vec2(defaultPos) + MoveValues * Wave(animSpeed));
            break;
        case FadeInFromDownRepeat:
        case FadeInFromUpRepeat:
            // The exchange clears the flag as it reads it, so later ticks do nothing until the
            // cycle's tween sets it again. PressRelease works the same way.
            if (std::exchange(cycleStart, false)) StartFadeCycle(contAnimType == FadeInFromUpRepeat ? 1 : -1);
            break;
        case PressRelease:
            if (std::exchange(cycleStart, false)) StartPressCycle();
            break;
        case IntervalMove:
            StartIntervalMove();
            // The trip out and back takes two moves of half the pace each. At Normal that is 2
            // seconds, so MoveInterval is the rest between trips.
            return MoveInterval + ToSeconds(animSpeed);
    }
    return 0;
}

void UIComponentAnimator::Shake() {
    // Half a radian in degrees is about 28.6, so the clamp cuts the wave and holds the tilt at 15
    // for part of each swing.
    const float swing = glm::degrees(static_cast<float>(std::cos(kShakeRate * Time::Now()))) * 0.5f;
    Object().SetLocalEulerAngles({0, 0, shakeDamper * std::clamp(swing, -kMaxShake, kMaxShake)});
    // A damper of exactly 1 means that a new shake is due. Lowering it to 0.99 at once stops the
    // next ticks from starting another; it fades to 0, rests there for ShakeInterval and is then
    // set back to 1.
    if (shakeDamper != 1) return;

    shakeDamper = kShakeStart;
    Tween::Value(Object(), kShakeStart, 0, ShakeDuration, [this](float damper) {
        shakeDamper = damper;
    }).OnComplete([this] { Tween::After(Object(), ShakeInterval, [this] { shakeDamper = 1; }); });
}

void UIComponentAnimator::StartFadeCycle(float direction) {
    const auto apply = [this, direction](float t) {
        // At t = 0 the element is a full fadeMoveValues.y away from its recorded place, above it
        // for direction 1, and at t = 1 it is back there.
        rt->SetAnchoredPosition({defPos.x, defPos.y + direction * fadeMoveValues.y * (1 - t)});
        if (CG) CG->alpha = t;
    };
    apply(0);
    Tween::Value(Object(), 0, 1, MoveSeconds(), apply).SetEase(easeType).Unscaled().OnComplete([this] {
        cycleStart = true;
    });
}

void UIComponentAnimator::StartPressCycle() {
    const auto step = [this](float scale) {
        return Tween::Scale(Object(), Vec3(scale), kPressStep).SetDelay(kPressStep).Unscaled();
    };
    // Each step waits 0.5 seconds and then scales for 0.5, so a whole press and release takes 2
    // seconds before the next cycle is armed.
    const auto release = [this, step] { step(1).OnComplete([this] { cycleStart = true; }); };
    step(kPressedScale).SetEase(Ease::OutCubic).OnComplete(release);
}

void UIComponentAnimator::StartIntervalMove() {
    const auto moveTo = [this](const Vec3& position) {
        return Tween::MoveLocal(Object(), position, MoveSeconds()).SetEase(easeType).Unscaled();
    };
    // The way back aims at this stored point and not at a reversed offset, so repeated trips don't
    // drift.
    const Vec3 start = Object().LocalPosition();
    moveTo(start + Vec3(IntervalMoveValues, 0)).OnComplete([moveTo, start] { moveTo(start); });
}

}  // namespace hh
