/*
 * Flips a boolean on a click and shows the matching mark.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace hh {

void Toggle::SetOn(bool on) {
    if (on == m_IsOn) return;
    m_IsOn = on;
    // Comes before the event, so listeners find the marks up to date.
    Refresh();
    onValueChanged.Raise(on);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    if (IsUsable()) SetOn(!m_IsOn);
}

void Toggle::OnEnable() { Refresh(); }

void Toggle::Refresh() {
    if (onMark) onMark->SetActive(m_IsOn);
    if (offMark) offMark->SetActive(!m_IsOn);
}

}  // namespace hh
