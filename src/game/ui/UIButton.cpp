/*
 * Tweens a control to nine tenths of its resting scale on press and back on release; when the
 * pointer leaves or the control is disabled, the scale is restored at once.
 */
#include "game/ui/UIButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace hh {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kSeconds = 0.1f;

}  // namespace

void UIButton::OnCreate() {
    if (!target) target = Object();
    // Recorded once, so every press shrinks from the same base and interrupted presses don't add
    // up.
    defScale = target->LocalScale();
}

void UIButton::OnDisable() { SnapBack(); }

void UIButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (!HasUnusableControl(Object())) ScaleTo(defScale * kPressedScale);
}

void UIButton::OnPointerUp(const PointerEvent& /*event*/) { ScaleTo(defScale); }

void UIButton::OnPointerExit(const PointerEvent& /*event*/) { SnapBack(); }

void UIButton::ScaleTo(const Vec3& scale) {
    Tween::CancelAll(*target);
    Tween::Scale(*target, scale, kSeconds).SetEase(Ease::OutCubic);
}

void UIButton::SnapBack() {
    if (!target) return;
    Tween::CancelAll(*target);
    target->SetLocalScale(defScale);
}

}  // namespace hh
