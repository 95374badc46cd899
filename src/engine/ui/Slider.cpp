/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle. The
 * pointer and the callers both go through `SetValue`, which clamps, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"

namespace hh {

void Slider::SetRange(float min, float max) {
    m_Min = min;
    // `std::clamp` needs ordered bounds.
    m_Max = std::max(min, max);
    SetValue(m_Value);
}

void Slider::SetValue(float value) {
    const float previous = std::exchange(m_Value, std::clamp(value, m_Min, m_Max));
    // Needed even for an unchanged value, as the range may have changed.
    Refresh();
    if (m_Value != previous) onValueChanged.Raise(m_Value);
}

void Slider::OnPointerDown(const PointerEvent& event) { FollowPointer(event.position); }

void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event.position); }

void Slider::OnEnable() { Refresh(); }

void Slider::FollowPointer(const Vec2& screen) {
    if (!IsUsable()) return;
    const auto& own = Object().Require<UIRect>();
    const Rect track = own.LocalRect();
    // On a track from -100 to 100, x = 50 is 0.75 of the range.
    if (track.Size().x > 0) SetValue(Lerp(m_Min, m_Max, (own.ScreenToLocal(screen).x - track.min.x) / track.Size().x));
}

void Slider::Refresh() {
    const float share = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace hh
