#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace hh::sdk {

/// Opens the link that is clicked in the `Text` on its object, which must be a hit target. A link's id is its URL.
class HyperLinkOpener : public Component, public IPressHandler {
public:
    void OnClick(const PointerEvent& event) override;
};

}  // namespace hh::sdk
