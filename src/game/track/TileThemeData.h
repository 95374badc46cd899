#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace hh {

class DataNode;

/// What `BlockColor::Color1` to `Color4` look like in a level.
struct TileThemeData {
    Color color1;
    Color color2;
    Color color3;
    Color color4;
};

struct TileThemeSetData {
    static TileThemeSetData Read(const DataNode& node);

    std::vector<TileThemeData> ColorPalettes;
};

}  // namespace hh
