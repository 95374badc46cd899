#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// Places its object's active children, each at its own size, in every late update. It sets their anchors and
/// positions.
class LayoutGroup : public Component {
public:
    /// A grid fills rows of `columns` cells, each as large as the largest child, from the top left.
    enum class Flow { Row, Column, Grid };

    explicit LayoutGroup(Flow flow = Flow::Row) : flow(flow) {}

    Flow flow;
    Vec2 spacing;
    Vec2 padding;
    int columns = 3;
    /// Where the children sit in the rectangle: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5f};
    /// Resize the rectangle to the children, as a scroll view's content needs.
    bool fitWidth = false;
    bool fitHeight = false;

    /// For code that needs the places before the next late update.
    void Arrange();

protected:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace hh
