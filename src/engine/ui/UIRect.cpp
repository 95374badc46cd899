/*
 * Answers questions about a rectangle by building its `UIFrame` anew each time, so results follow
 * any change to a parent, at the cost of a walk up to the canvas per call.
 */
#include "engine/ui/UIRect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIFrame.h"

namespace hh {

Vec2 UIRect::AnchoredPosition() const { return Vec2(Object().LocalPosition()); }

void UIRect::SetAnchoredPosition(const Vec2& position) { Object().SetLocalPosition(Vec3(position, 0)); }

Vec2 UIRect::Size() const { return LocalRect().Size(); }

Rect UIRect::LocalRect() const { return UIFrame::Of(&Object()).rect; }

Vec2 UIRect::LocalToScreen(const Vec2& local) const { return UIFrame::Of(&Object()).ToScreen(local); }

Vec2 UIRect::ScreenToLocal(const Vec2& screen) const { return UIFrame::Of(&Object()).ToLocal(screen); }

void UIRect::SetScreenPosition(const Vec2& screen) {
    const UIFrame parent = UIFrame::Of(Object().Parent());
    // Reverses `UIFrame::Child`, which adds the anchor point to the local position before mapping
    // it to the screen.
    SetAnchoredPosition(parent.ToLocal(screen) - parent.AnchorPoint(*this));
}

Rect UIRect::ScreenBounds() const { return UIFrame::Of(&Object()).ScreenBounds(); }

Vec2 UIRect::PositionOf(const SceneObject& element) const {
    return ScreenToLocal(element.Require<UIRect>().ScreenPosition());
}

}  // namespace hh
