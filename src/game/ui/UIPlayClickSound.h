#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace hh {

/// Clicks as its object is pressed, unless that is a control which cannot be used.
class UIPlayClickSound : public Component, public IPressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace hh
