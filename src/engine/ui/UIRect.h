#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// Gives its object a rectangle in its parent's, in canvas units with y up.
///
/// The object's local position is the anchored position: the offset of the pivot from the anchor point, which is the
/// place at the pivot's proportions between the two anchors. Its local scale and its rotation about z apply around the
/// pivot. The object's 3D world pose means nothing: use the functions here, and re-parent with `Keep::LocalPose`.
class UIRect : public Component {
public:
    /// Shares of the parent's rectangle. Equal anchors fix a point; different ones stretch.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Added to the size of the anchors' span.
    Vec2 sizeDelta{100};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    Vec2 Size() const;
    /// With the pivot at the origin.
    Rect LocalRect() const;

    // Screen points are pixels from the bottom left; local points count from this rectangle's pivot.
    Vec2 LocalToScreen(const Vec2& local) const;
    Vec2 ScreenToLocal(const Vec2& screen) const;
    Vec2 ScreenPosition() const { return LocalToScreen({}); }
    void SetScreenPosition(const Vec2& screen);
    Rect ScreenBounds() const;
    /// The pivot of another element, as a local point of this one.
    Vec2 PositionOf(const SceneObject& element) const;
};

}  // namespace hh
