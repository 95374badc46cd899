/*
 * Turns each item of a data node into a palette of four colours, kept in the order in which they
 * are read.
 */
#include "game/track/TileThemeData.h"

#include "engine/core/DataNode.h"

namespace hh {

TileThemeSetData TileThemeSetData::Read(const DataNode& node) {
    TileThemeSetData set;
    for (const DataNode& palette : node.NonEmptyItems()) {
        set.ColorPalettes.push_back({palette["color1"].AsColor(), palette["color2"].AsColor(),
                                     palette["color3"].AsColor(), palette["color4"].AsColor()});
    }
    return set;
}

}  // namespace hh
