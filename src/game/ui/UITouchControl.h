#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace hh {

/// The surface on which the player drags to steer.
class UITouchControl : public Component, public IDragHandler {
public:
    /// The pointer's position, where it went down, and its last move, in pixels.
    static inline Event<const Vec2&, const Vec2&, const Vec2&> uiSwipe;
    static inline Event<> onDragStart;

    void OnBeginDrag(const PointerEvent& event) override {
        startSwipe = event.pressPosition;
        onDragStart.Raise();
    }
    void OnDrag(const PointerEvent& event) override { uiSwipe.Raise(event.position, startSwipe, event.delta); }

private:
    Vec2 startSwipe;
};

}  // namespace hh
