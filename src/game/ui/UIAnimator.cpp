/*
 * Plays a screen in and out by blending between poses, each a set of alpha, dimmer colour, panel
 * position and panel scale. The first frame, or an earlier call to enter or exit, records the
 * resting layout and applies the hidden pose; from then on each enable starts the entrance. Enter
 * and exit share one tween, so an entrance can replace an exit midway and the other way round.
 */
#include "game/ui/UIAnimator.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/ui/OffScreen.h"

namespace hh {
namespace {

constexpr float kDefaultFadeOut = 0.1f;

ScreenEdge EdgeOf(UIAnimator::AnimationType type) {
    using enum UIAnimator::AnimationType;
    if (type == FromLeft) return ScreenEdge::Left;
    if (type == FromRight) return ScreenEdge::Right;
    return type == FromBottom ? ScreenEdge::Bottom : ScreenEdge::Top;
}

}  // namespace

void UIAnimator::OnCreate() {
    cg = Object().Require<CanvasGroup>();
    if (focusBG) normalColor = focusBG->color;
    zeroAlpha = normalColor.WithAlpha(0);
    if (Fades() && fadeOutSpeed == 0) fadeOutSpeed = kDefaultFadeOut;
    cg->alpha = 0;
    cg->interactable = false;
}

void UIAnimator::OnEnable() {
    // Before the layout is recorded there is no resting place to animate to, so OnFirstFrame
    // starts the first entrance.
    if (!firstTime) ExecuteEnterAnim();
}

void UIAnimator::OnFirstFrame() {
    // A screen that was returned, or told to enter, before its first frame is already on its way.
    if (!firstTime) return;
    RecordLayout();
    // The screen already stands in the hidden pose, so this changes nothing in view and only puts
    // a wait before the entrance: `fadeOutSpeed` for a fade, zero seconds otherwise.
    AnimateTo(HiddenPose(), Fades() ? fadeOutSpeed : 0, exitSmoothingCurve, [this] { ExecuteEnterAnim(); });
}

void UIAnimator::ExecuteEnterAnim() {
    if (firstTime) RecordLayout();
    // An exit that is cut short must not run its callbacks, and the empty list lets the next exit
    // start afresh.
    m_ExitCallbacks.clear();
    AnimateTo({1, normalColor, defContainerPos, Vec3(1)}, Fades() ? fadeInSpeed : animSpeed, smoothingCurveType,
              [this] { AnimComplete(); });
}

void UIAnimator::ExecuteExitAnim(Action callBack, float speed, float /*delay*/) {
    if (firstTime) RecordLayout();
    cg->interactable = false;
    // Waiting callbacks alone don't prove that an exit is moving. If its tween has stopped, a new
    // one starts and runs the old callbacks with the new one.
    const bool underWay = !m_ExitCallbacks.empty() && m_Motion.IsRunning();
    m_ExitCallbacks.push_back(std::move(callBack));
    if (!underWay)
        AnimateTo(HiddenPose(), Fades() ? fadeOutSpeed : speed, exitSmoothingCurve, [this] { FinishExit(); });
}

void UIAnimator::UIElementReturnedBack() { uiElementReturnedBack.Raise(Object()); }

void UIAnimator::DecideOffScreenPos() {
    if (Slides()) offScreenPos = OffScreenPosition(defContainerPos, EdgeOf(animType));
}

void UIAnimator::RecordLayout() {
    firstTime = false;
    // Read before the hidden pose is applied below, since that pose can move the panel. A fade may
    // have no panel to read.
    if (!Fades()) defContainerPos = Vec3(MainUIContainer->AnchoredPosition(), 0);
    DecideOffScreenPos();
    cg->interactable = false;
    Apply(HiddenPose());
}

UIAnimator::Pose UIAnimator::CurrentPose() const {
    if (Fades()) return {cg->alpha};
    const SceneObject& panel = MainUIContainer->Object();
    return {cg->alpha, focusBG ? focusBG->color : zeroAlpha, panel.LocalPosition(), panel.LocalScale()};
}

// A slide stays opaque and hides by position alone; a fade or a scale effect hides at alpha 0.
UIAnimator::Pose UIAnimator::HiddenPose() const { return {Slides() ? 1.0f : 0.0f, zeroAlpha, offScreenPos, Vec3(0)}; }

void UIAnimator::Apply(const Pose& pose) {
    // An ease such as InBack overshoots, so the unclamped blend can leave the range 0 to 1.
    cg->alpha = Clamp01(pose.alpha);
    if (Fades()) return;
    if (focusBG) focusBG->color = pose.background;
    if (Slides()) {
        MainUIContainer->Object().SetLocalPosition(pose.position);
    } else {
        MainUIContainer->Object().SetLocalScale(pose.scale);
    }
}

void UIAnimator::AnimateTo(const Pose& target, float seconds, Ease ease, Action onComplete) {
    // The start is the live state, so a screen that turns round midway carries on from there
    // without a jump.
    const auto blend = [this, from = CurrentPose(), target](float t) {
        // Counting back from the target ends exactly on it, and screens compare their alpha with 1.
        const float left = 1 - t;
        Apply({LerpUnclamped(target.alpha, from.alpha, left), Lerp(target.background, from.background, left),
               LerpUnclamped(target.position, from.position, left), LerpUnclamped(target.scale, from.scale, left)});
    };
    m_Motion.Cancel();
    m_Motion = Tween::Value(MainUIContainer ? MainUIContainer->Object() : Object(), 0, 1, seconds, blend)
                   .SetEase(ease)
                   .Unscaled()
                   .OnComplete(std::move(onComplete));
}

void UIAnimator::AnimComplete() {
    cg->interactable = true;
    animComplete.Raise(Object());
}

void UIAnimator::FinishExit() {
    // The list is emptied before the first callback runs, so a callback that asks for another exit
    // fills a new list and not the one being walked.
    for (const Action& callback : std::exchange(m_ExitCallbacks, {})) {
        if (callback) Guarded(callback);
    }
}

}  // namespace hh
