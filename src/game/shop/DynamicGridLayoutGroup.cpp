/*
 * Recomputes the grid's cell size at each update, so the cells follow changes of the rectangle.
 */
#include "game/shop/DynamicGridLayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIRect.h"

namespace hh {

const UIRect& DynamicGridLayoutGroup::Area() const { return Object().Require<UIRect>(); }

void DynamicGridLayoutGroup::Fit() {
    auto& grid = Object().Require<LayoutGroup>();
    const Vec2 count = glm::max(Vec2(Int2(column, line)), Vec2(1));
    // For a width of 360, padding 10, spacing 20 and 3 columns: (360 - 20 - 40) / 3 = 100.
    const Vec2 cell = (Area().Size() - grid.padding * 2.0f - grid.spacing * (count - 1.0f)) / count;
    grid.columns = column;
    for (const SceneObject* child : Object().Children()) child->Require<UIRect>().sizeDelta = cell;
}

}  // namespace hh
