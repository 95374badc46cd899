#pragma once

#include <memory>
#include <vector>

#include "game/base/BlockColor.h"
#include "game/track/PlatformType.h"

namespace hh {

struct RowLanesGroupData;

/// Where a single lane turns to a wrong colour, in rows. All zero means never.
struct SingleLaneMultiColorDetails {
    int minCountToWrongColor = 0;
    int maxCountToWrongColor = 0;
    int minWrongColorCount = 0;
    int maxWrongColorCount = 0;
    bool startWithWrongColor = false;
};

/// What the generator asks of each lane builder on a platform.
struct ColorLaneDetails {
    int platformNumber = 0;
    PlatformType platformType = PlatformType::Default;
    /// The type before a lane builder's own override.
    PlatformType unForcedPlatformType = PlatformType::Default;
    int rowCount = 0;
    int columnCount = 0;
    float rowDistance = 0;     // from one row to the next
    float columnDistance = 0;  // the gap between lanes
    float columnWidth = 0;
    float rowLength = 0;
    /// The colour that the character should carry here.
    BlockColor mandatoryBCol = BlockColor::Color1;
    /// The generator's own list, which it refills at every gate: a later reader sees its content of that moment.
    std::shared_ptr<const std::vector<BlockColor>> otherColors;
    bool isTutorial = false;
    bool isBonusPlatform = false;
    ColorBlockHeight pieceHeight = ColorBlockHeight::Default;
    /// The lead-in before the first row.
    float totalPadding = 0;
    int sectionID = 0;
    /// The tiles stay white until a gate of this section is passed.
    bool isWhite = false;
    SingleLaneMultiColorDetails singleLaneDetails;
};

class IColorLane {
public:
    virtual ~IColorLane() = default;

    virtual void Init(const ColorLaneDetails& cld, const RowLanesGroupData& rowLaneGroupData) = 0;
};

}  // namespace hh
