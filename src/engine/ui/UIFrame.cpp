/*
 * Builds the mapping from an element's units to screen pixels by walking up to its canvas and
 * applying each child's anchors, position, rotation and scale on the way back. The inverse mapping
 * serves hit tests.
 */
#include "engine/ui/UIFrame.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace hh {
namespace {

constexpr float kMinArea = 1e-10f;

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

UIFrame UIFrame::Screen() {
    const Vec2 half = Canvas::CurrentSize() * 0.5f;
    const float scale = Canvas::PixelsPerUnit();
    // The origin is the screen's center: 960 by 540 units at 2 pixels each put it at pixel (960,
    // 540).
    return {{-half, half}, half * scale, {scale, 0}, {0, scale}};
}

UIFrame UIFrame::Of(const SceneObject* object) {
    if (!object) return Screen();
    const auto* own = object->Get<UIRect>();
    // A canvas ends the walk, whatever its parents are.
    if (dynamic_cast<const Canvas*>(own)) return Screen();
    return Of(object->Parent()).Child(*object, own);
}

UIFrame UIFrame::Child(const SceneObject& child, const UIRect* childRect) const {
    UIFrame frame = *this;
    Vec2 position(child.LocalPosition());
    if (childRect) {
        // In a parent 400 wide, anchors 0.25 and 0.75 with a delta of 20 give 220.
        const Vec2 size = rect.Size() * (childRect->anchorMax - childRect->anchorMin) + childRect->sizeDelta;
        frame.rect = {-size * childRect->pivot, size * (1.0f - childRect->pivot)};
        position += AnchorPoint(*childRect);
    }
    const Vec3 right = child.LocalRotation() * kRight * child.LocalScale().x;
    const Vec3 up = child.LocalRotation() * kUp * child.LocalScale().y;
    // Uses this frame's axes, not the child's, as the position is in the parent's units.
    frame.origin = ToScreen(position);
    frame.axisX = axisX * right.x + axisY * right.y;
    frame.axisY = axisX * up.x + axisY * up.y;
    return frame;
}

Vec2 UIFrame::AnchorPoint(const UIRect& childRect) const {
    return rect.min + rect.Size() * glm::mix(childRect.anchorMin, childRect.anchorMax, childRect.pivot);
}

Vec2 UIFrame::ToLocal(const Vec2& screen) const {
    if (IsCollapsed()) return {};
    const Vec2 offset = screen - origin;
    // Cramer's rule; the test above rules out a zero divisor.
    return Vec2(Cross(offset, axisY), Cross(axisX, offset)) / Cross(axisX, axisY);
}

bool UIFrame::IsCollapsed() const { return std::abs(Cross(axisX, axisY)) < kMinArea; }

Rect UIFrame::ScreenBounds() const {
    const Vec2 center = ToScreen(rect.Center());
    // Summing both axes' extents covers a rotated rectangle.
    const Vec2 half = (glm::abs(axisX * rect.Size().x) + glm::abs(axisY * rect.Size().y)) * 0.5f;
    return {center - half, center + half};
}

}  // namespace hh
