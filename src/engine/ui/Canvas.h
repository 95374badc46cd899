#pragma once

#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/ui/UIRect.h"

namespace hh {

/// The root of a screen: a rectangle that covers the picture, 1125 units wide and at least 2000 high, wherever its
/// object hangs. Its active descendants are drawn in hierarchy order.
class Canvas : public UIRect {
public:
    static constexpr float kWidth = 1125;

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    /// Higher is in front; among equals, the one enabled last.
    int sortOrder;

    /// The enabled ones, in the order they were enabled.
    static std::vector<const Canvas*> Enabled();

    static Vec2 CurrentSize();
    static float PixelsPerUnit();

    // For the application.

    /// Hands this frame's pointer events to the elements.
    static void RouteInput();
    /// Appends what is to be drawn.
    static void CollectAll(UIDrawList& list);
    /// The object of the frontmost graphic that stops the pointer at a screen point, or null.
    static SceneObject* HitTest(const Vec2& screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Slot = -1;
};

/// Applies to its object and all below it. Groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Off: controls ignore the pointer, though they still shield what is behind them.
    bool interactable = true;
    /// Off: the pointer passes through.
    bool blocksPointer = true;
};

}  // namespace hh
