#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"

namespace hh {

/// Drags `content`, a child anchored and pivoted at its top left, within its own rectangle, with momentum and elastic
/// ends, on unscaled time. Add a `RectMask` to clip it.
class ScrollView : public Component, public IDragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    Event<float> onScrolled;
    Ref<UIRect> content;
    Axis axis = Axis::Vertical;
    bool momentum = true;

    /// 0 at the content's left or top, 1 at its other end.
    float NormalizedPosition() const;
    /// Also stops it.
    void SetNormalizedPosition(float position);
    bool IsDragging() const { return m_Dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    // Offsets count canvas units from the content's left or top.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    float OffsetOfPointer(const Vec2& screen) const;

    bool m_Dragging = false;
    float m_Grip = 0;  // the content's offset less the pointer's, while dragging
    float m_LastOffset = 0;
    float m_Velocity = 0;
};

}  // namespace hh
