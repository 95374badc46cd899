#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace hh {

/// What buttons, toggles, sliders and text fields share.
class Control : public Component, public IPressHandler {
public:
    bool interactable = true;

    /// Enabled, interactable, and under no group that is not.
    bool IsUsable() const;
};

/// For press feedback, which stays away from a control that will not answer.
bool HasUnusableControl(const SceneObject& object);

class Button : public Control {
public:
    Event<> onClick;
    /// Fire as the pointer goes down rather than as it lifts: for starting a run, and for fast tapping.
    bool firesOnPress = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
};

}  // namespace hh
