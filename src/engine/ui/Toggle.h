#pragma once

#include "engine/ui/Button.h"

namespace hh {

class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    /// Active while it is on, and while it is off. Either may be missing.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    bool IsOn() const { return m_IsOn; }
    /// Raises the event if that changes it.
    void SetOn(bool on);

    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Refresh();

    bool m_IsOn = false;
};

}  // namespace hh
