#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"

namespace hh {

/// A value along its rectangle's width. Make it not interactable for a progress bar.
class Slider : public Control, public IDragHandler {
public:
    Event<float> onValueChanged;
    /// Its right anchor follows the value.
    Ref<UIRect> fill;
    /// Optional; both its x anchors follow the value.
    Ref<UIRect> handle;

    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    void SetRange(float min, float max);
    float Value() const { return m_Value; }
    /// Clamped to the range.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void FollowPointer(const Vec2& screen);
    void Refresh();

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
};

}  // namespace hh
