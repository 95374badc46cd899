#pragma once

#include "game/base/BlockColor.h"

namespace hh {

/// A piece that joins or leaves the character's stack.
struct StackPieceInfo {
    ColorBlockHeight height = ColorBlockHeight::Default;
    float heightValue = 0;
    bool isPreview = false;
    bool ignoreForFeverMode = false;
};

}  // namespace hh
