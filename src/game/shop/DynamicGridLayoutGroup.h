#pragma once

#include "engine/scene/Component.h"

namespace hh {

class UIRect;

/// Sizes the children of the grid on its object so that `column` by `line` of them fill its rectangle.
class DynamicGridLayoutGroup : public Component {
public:
    int line = 1;
    int column = 1;

    void Fit();

protected:
    void OnUpdate() override { Fit(); }
    virtual const UIRect& Area() const;
};

/// The same for the rectangle of another object.
class DynamicGridLayoutGroupCanvas : public DynamicGridLayoutGroup {
public:
    Ref<UIRect> container;

protected:
    const UIRect& Area() const override { return *container; }
};

}  // namespace hh
