#pragma once

#include <vector>

#include "game/track/ColorLaneDetails.h"

// What the lanes on splines and those on straight blocks have in common.
namespace hh {

/// From one row of tiles to the next.
inline constexpr float kRowDistance = 3;

/// `end` is the first row after the run.
struct RowRun {
    int start = 0;
    int end = 0;
};

/// The next run of wrong-coloured rows in a single lane. On a bonus platform it lies beyond the lane's end.
RowRun DrawWrongColorRows(const SingleLaneMultiColorDetails& rules, bool isBonusPlatform, int previousEnd);

/// How far to the side a bonus platform's lane lies.
float DrawBonusShift();

/// Leaves the first platforms alone, so that a level opens gently, with the mandatory colour in the first lane.
void ShuffleLaneColors(std::vector<BlockColor>& colors, PlatformType type, int platformNumber);

}  // namespace hh
