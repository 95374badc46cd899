#pragma once

#include "game/base/BlockColor.h"

namespace hh {

/// What a lane builder asks of one tile.
struct ColorBlockDetails {
    BlockColor mainColor = BlockColor::Color1;
    bool isPrimary = false;  // it has the colour that the character needs
    bool isHelper = false;   // a primary tile is marked as the character comes near
    float width = 1;
    float length = 1;
    ColorBlockHeight pieceHeight = ColorBlockHeight::Default;
    bool haveCoins = false;
    int horizontalCoins = 0;
    int verticalCoins = 0;
    int currentRow = 0;  // from 1
    int rowCount = 0;
    bool canCollect = true;
    bool isWhite = false;
    bool ignoreForFeverMode = false;
};

}  // namespace hh
