#pragma once

#include "engine/core/Math.h"

namespace hh {

class SceneObject;
class UIRect;

/// An element's rectangle, and the mapping from its units to screen pixels.
struct UIFrame {
    /// A canvas's.
    static UIFrame Screen();
    /// Worked out from the object's canvas down. Null gives the screen.
    static UIFrame Of(const SceneObject* object);

    /// The frame of a child that is no canvas. Without a `UIRect` of its own it is as large as this one.
    UIFrame Child(const SceneObject& child, const UIRect* childRect) const;
    Vec2 AnchorPoint(const UIRect& childRect) const;

    Vec2 ToScreen(const Vec2& local) const { return origin + axisX * local.x + axisY * local.y; }
    /// Zero if the frame is collapsed.
    Vec2 ToLocal(const Vec2& screen) const;
    bool IsCollapsed() const;
    bool Contains(const Vec2& screen) const { return !IsCollapsed() && rect.Contains(ToLocal(screen)); }
    Rect ScreenBounds() const;

    Rect rect;  // with the pivot at the origin
    Vec2 origin;
    Vec2 axisX;
    Vec2 axisY;
};

}  // namespace hh
