/*
 * Adds animator components to elements and fills in their settings. Slides and loops share one
 * helper that records where the element rests, which is why an element must be in its place before
 * it is given a motion. Entrances use a different component, which works with the element's canvas
 * group. The more specific functions call a general one and then change a setting on the animator
 * it returns.
 */
#include <stdexcept>

#include "content/ui/UIKit.h"

namespace hh::content {
namespace {

using Slide = UIComponentAnimator::AnimType;
using LoopType = UIComponentAnimator::ContinuousAnimType;

Slide SlideFor(const UIRect& rect) {
    // The vertical edges are tested first, so a top right corner slides down, not left. An element
    // centred in its parent, or stretched over all of it, matches no edge and throws.
    if (rect.anchorMin.y == 1) return Slide::SlideDown;
    if (rect.anchorMax.y == 0) return Slide::SlideUp;
    if (rect.anchorMax.x == 0) return Slide::SlideRight;
    if (rect.anchorMin.x == 1) return Slide::SlideLeft;
    throw std::invalid_argument(rect.Object().Name() + " cannot slide: it is not anchored to an edge");
}

UIComponentAnimator& AddAnimator(SceneObject& element, UIComponentAnimator::AnimType type, AnimSpeed speed) {
    auto& animator = element.Add<UIComponentAnimator>();
    animator.animType = type;
    animator.animSpeed = speed;
    // Read once, here: moving the element afterwards does not change the recorded position.
    animator.defaultPos = element.LocalPosition();
    return animator;
}

}  // namespace

UIComponentAnimator& SlideIn(SceneObject& element, float delay) {
    auto& rect = element.Require<UIRect>();
    const Slide slide = SlideFor(rect);
    // A slide parks the pivot a little way beyond the edge, which would leave part of a tall element showing.
    constexpr float kTallest = 340;
    // The pivot goes to the edge that leaves the screen last, and the position shifts to match, so
    // the rectangle itself stays put. An element 400 high at the bottom, with its pivot at 0.5,
    // gets a pivot of 1 and moves up by 200.
    if ((slide == Slide::SlideUp || slide == Slide::SlideDown) && rect.sizeDelta.y > kTallest) {
        const float pivot = slide == Slide::SlideUp ? 1 : 0;
        // Needs the old pivot, so it comes before the assignment; the other way round the shift
        // would be 0.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, (pivot - rect.pivot.y) * rect.sizeDelta.y));
        rect.pivot.y = pivot;
    }
    // Comes after the pivot change, because the resting position recorded here depends on the
    // pivot.
    UIComponentAnimator& animator = AddAnimator(element, slide, AnimSpeed::Fast);
    animator.animDelay = delay;
    return animator;
}

UIComponentEnterAnimator& Appear(SceneObject& element, UIComponentEnterAnimator::AnimType effect, float delay) {
    CanvasGroup& group = GroupOf(element);
    auto& animator = element.Add<UIComponentEnterAnimator>();
    animator.CG = group;
    animator.animType = effect;
    animator.animSpeed = AnimSpeed::Fast;
    animator.easeType = Ease::OutCubic;
    animator.animDelay = delay;
    return animator;
}

UIComponentEnterAnimator& PopIn(SceneObject& element, float delay) {
    UIComponentEnterAnimator& animator = Appear(element, UIComponentEnterAnimator::AnimType::SmallToNormal, delay);
    // Replaces the `OutCubic` set by `Appear`, so the element overshoots its full size and settles
    // back.
    animator.easeType = Ease::OutBack;
    return animator;
}

UIComponentAnimator& Loop(SceneObject& element, LoopType loop, AnimSpeed speed) {
    UIComponentAnimator& animator = AddAnimator(element, UIComponentAnimator::AnimType::Continuous, speed);
    animator.contAnimType = loop;
    return animator;
}

UIComponentAnimator& Pulse(SceneObject& element, float scale) {
    UIComponentAnimator& animator = Loop(element, LoopType::SinScale);
    animator.ScaleFactor = scale;
    return animator;
}

UIComponentAnimator& Sway(SceneObject& element, const Vec2& reach) {
    UIComponentAnimator& animator = Loop(element, LoopType::SinMove);
    animator.MoveValues = reach;
    return animator;
}

}  // namespace hh::content
