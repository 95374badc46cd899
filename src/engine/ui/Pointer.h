#pragma once

#include "engine/core/Math.h"

namespace hh {

class SceneObject;

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

/// A press goes to the enabled components with this interface on the nearest object, at or above the graphic that was
/// hit, that has any.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The held pointer left the object, or a drag handler above it took over.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnClick(const PointerEvent& /*event*/) {}
};

/// Found the same way. A drag begins once the pointer has moved a little; on another object, it cancels the click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The object that would take a press at a screen point now, or null.
SceneObject* PressTargetAt(const Vec2& screen);

}  // namespace hh
