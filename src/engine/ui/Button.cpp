/*
 * Raises a button's click event from the press or the release handler, whichever `firesOnPress`
 * selects, if the control is usable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace hh {

// The climb starts at the control's own object, so a group there counts too; disabled groups are
// ignored.
bool Control::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

bool HasUnusableControl(const SceneObject& object) {
    const auto* control = object.Get<Control>();
    return control && !control->IsUsable();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (firesOnPress && IsUsable()) onClick.Raise();
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (!firesOnPress && IsUsable()) onClick.Raise();
}

}  // namespace hh
