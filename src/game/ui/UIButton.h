#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace hh {

/// Shrinks a control while it is pressed.
class UIButton : public Component, public IPressHandler {
public:
    /// Its own object when unset.
    Ref<SceneObject> target;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ScaleTo(const Vec3& scale);
    void SnapBack();

    Vec3 defScale{1};
};

}  // namespace hh
