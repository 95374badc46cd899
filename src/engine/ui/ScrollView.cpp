/*
 * Scrolls by one number, the content's offset from its start, which is read from and written to
 * the content's anchored position. While a drag lasts, `OnDrag` sets the offset and `OnLateUpdate`
 * only measures its speed; afterwards `OnLateUpdate` moves the content by that speed and draws it
 * back within its ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kVelocityResponse = 20;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.5f;
/// How much of the pointer's travel the content follows beyond its ends.
constexpr float kStretch = 0.35f;

}  // namespace

float ScrollView::NormalizedPosition() const {
    const float range = MaxOffset();
    return range > 0 ? Offset() / range : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    m_Velocity = 0;
    SetOffset(Clamp01(position) * MaxOffset());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_Dragging = true;
    m_Velocity = 0;
    m_LastOffset = Offset();
    // Taken from the press point, not the present one, so the travel before the drag began is made
    // up. With offset 100 and the press at 30 the grip is 70, and a pointer at 50 asks for 120.
    m_Grip = Offset() - OffsetOfPointer(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging) return;
    const float wanted = m_Grip + OffsetOfPointer(event.position);
    // Within the ends both values are equal. With a maximum of 200, a wanted 300 gives 235.
    SetOffset(Lerp(std::clamp(wanted, 0.0f, MaxOffset()), wanted, kStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    m_Dragging = false;
    if (!momentum) m_Velocity = 0;
}

void ScrollView::OnLateUpdate() {
    const float delta = Time::UnscaledDelta();
    // Also keeps the division below from a zero delta.
    if (!content || delta <= 0) return;
    const float offset = Offset();

    if (m_Dragging) {
        // A pointer held still feeds in zeros, so a pause before the release takes the momentum
        // away.
        m_Velocity =
            Lerp(m_Velocity, (offset - std::exchange(m_LastOffset, offset)) / delta, kVelocityResponse * delta);
        return;
    }
    if (offset == 0 && m_Velocity == 0) return;

    const float inside = std::clamp(offset, 0.0f, MaxOffset());
    // Exponential decay does not depend on the frame rate: an excess of 40 is about 10 after 0.1
    // seconds.
    const float excess = (offset - inside) * std::exp(-kSpringBack * delta);
    m_Velocity *= std::exp(-(offset == inside ? kFriction : 2 * kSpringBack) * delta);
    if (std::abs(m_Velocity) < kRestSpeed) m_Velocity = 0;
    SetOffset(inside + (std::abs(excess) < kRestDistance ? 0 : excess) + m_Velocity * delta);
}

void ScrollView::OnDisable() {
    // Any `OnDrag` still to come is ignored until a new drag begins.
    m_Dragging = false;
    m_Velocity = 0;
}

float ScrollView::Offset() const {
    const Vec2 position = content->AnchoredPosition();
    return axis == Axis::Horizontal ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset) {
    if (offset == Offset()) return;
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(axis == Axis::Horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
    onScrolled.Raise(NormalizedPosition());
}

float ScrollView::MaxOffset() const {
    const Vec2 hidden = content->Size() - Object().Require<UIRect>().Size();
    return std::max(axis == Axis::Horizontal ? hidden.x : hidden.y, 0.0f);
}

float ScrollView::OffsetOfPointer(const Vec2& screen) const {
    const Vec2 local = Object().Require<UIRect>().ScreenToLocal(screen);
    return axis == Axis::Horizontal ? -local.x : local.y;
}

}  // namespace hh
