#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/track/ColorLaneDetails.h"

namespace hh::blocks {

/// A grid of loose objects.
struct HitStackDetails {
    BlockColor blockColor = BlockColor::Color1;
    /// A pooled template with the tag Misc and a `HitStackObject`.
    std::string objName;
    int heightCount = 0;
    int widthCount = 0;
    int lengthCount = 0;
    // From one object's middle to the next.
    float widthGap = 0;
    float heightGap = 0;
    float lengthGap = 0;
};

using SingleLaneDetails = SingleLaneMultiColorDetails;

struct PlatformsDataSpiralRoll {
    int stepLengthMin = 0;
    int stepLengthMax = 0;
    float ratio = 0;

    int GetRandomLength() const { return Random::Shared().Range(stepLengthMin, stepLengthMax + 1); }
};

/// What a straight block is asked to carry.
struct EnvBlockDetails {
    int platformNumber = 0;
    PlatformType platformType = PlatformType::Default;
    int rowCount = 0;
    int columnCount = 0;
    float rowDistance = 0;     // from one row to the next
    float ColumnDistance = 0;  // the gap between columns
    float columnWidth = 0;
    float rowLength = 0;
    BlockColor mandatoryBCol = BlockColor::Color1;
    std::vector<BlockColor> otherColors;
    bool isDeceiving = false;
    bool isTutorial = false;
    bool isBonusPlatform = false;
    ColorBlockHeight pieceHeight = ColorBlockHeight::Default;
    HitStackDetails hitStackDetails;
    SingleLaneDetails singleLaneDetails;
    PlatformsDataSpiralRoll platformsDataSpiralRoll;
};

/// The place of one of `count` things that alternate around 0, working outwards.
constexpr float AlternatingOffset(int index, int count, float pitch) {
    const int steps = (index % 2 == 0 ? 1 : -1) * ((index + 1) / 2);
    return static_cast<float>(steps) * pitch + (count % 2 == 0 ? pitch / 2 : 0);
}

}  // namespace hh::blocks
