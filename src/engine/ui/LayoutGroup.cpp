/*
 * Packs the active children into a block measured from its top left with y down, then converts
 * each place to an anchored position with y up. Arrange gathers the cells, lets PackCells size the
 * block, optionally fits its own rectangle to it, and finally moves the children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace hh {
namespace {

struct Cell {
    UIRect* item = nullptr;
    Vec2 topLeft;  // from the block's top left, with y down
    Vec2 size;
};

/// Sets each cell's place and size, and returns the size of the whole block.
Vec2 PackCells(const LayoutGroup& group, std::vector<Cell>& cells) {
    using Flow = LayoutGroup::Flow;
    Vec2 largest;
    for (const Cell& cell : cells) largest = glm::max(largest, cell.item->sizeDelta);

    const int columns = std::max(group.columns, 1);
    const int axis = group.flow == Flow::Row ? 0 : 1;
    Vec2 block;
    int index = 0;
    for (Cell& cell : cells) {
        cell.size = largest;
        if (group.flow == Flow::Grid) {
            // With 3 columns, index 4 lands in column 1 of row 1.
            cell.topLeft = Vec2(Int2(index % columns, index / columns)) * (largest + group.spacing);
        } else {
            // Along the flow a cell is as long as its child; across it, as the largest child.
            cell.size[axis] = cell.item->sizeDelta[axis];
            cell.topLeft[axis] = index == 0 ? 0 : block[axis] + group.spacing[axis];
        }
        block = glm::max(block, cell.topLeft + cell.size);
        ++index;
    }
    return block;
}

}  // namespace

void LayoutGroup::Arrange() {
    std::vector<Cell> cells;
    cells.reserve(Object().Children().size());
    for (const SceneObject* child : Object().Children()) {
        if (auto* item = child->IsActiveSelf() ? child->Get<UIRect>() : nullptr) cells.push_back({item});
    }
    const Vec2 block = PackCells(*this, cells);

    if (fitWidth || fitHeight) {
        auto& own = Object().Require<UIRect>();
        // Adding the difference works even where anchors contribute to the rectangle's size.
        const Vec2 lacking = block + padding * 2.0f - own.Size();
        own.sizeDelta += lacking * Vec2(fitWidth, fitHeight);
    }

    // Anchoring the children at the alignment point makes their positions independent of the rectangle's size.
    const Vec2 blockMin = padding - (block + padding * 2.0f) * alignment;
    for (const Cell& cell : cells) {
        UIRect& item = *cell.item;
        const Vec2 cellMin = blockMin + Vec2(cell.topLeft.x, block.y - cell.topLeft.y - cell.size.y);
        // A child smaller than its cell is aligned within it, then shifted by its pivot: width 40
        // in a cell of 100 at alignment 0.5 leaves 30 on the left.
        const Vec2 position = cellMin + (cell.size - item.sizeDelta) * alignment + item.sizeDelta * item.pivot;
        item.anchorMin = item.anchorMax = alignment;
        if (item.AnchoredPosition() != position) item.SetAnchoredPosition(position);
    }
}

}  // namespace hh
