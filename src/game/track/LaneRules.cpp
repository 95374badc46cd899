/*
 * Makes the random choices for lanes and keeps no record of them, so the caller passes in the end
 * of the last run.
 */
#include "game/track/LaneRules.h"

#include <array>

#include "engine/core/Random.h"
#include "game/base/KOB_Utilities.h"

namespace hh {
namespace {

constexpr int kRowBeyondAnyLane = 99;
constexpr std::array kBonusShifts{0.0f, 3.5f, -3.5f};
constexpr int kLastUnshuffledPlatform = 4;

}  // namespace

RowRun DrawWrongColorRows(const SingleLaneMultiColorDetails& rules, bool isBonusPlatform, int previousEnd) {
    Random& random = Random::Shared();
    const int length = random.Range(rules.minWrongColorCount, rules.maxWrongColorCount + 1);
    if (isBonusPlatform) return {kRowBeyondAnyLane, kRowBeyondAnyLane + length};
    // While this is set, the run begins at row 0 whatever previousEnd is.
    if (rules.startWithWrongColor) return {0, length};
    // With previousEnd 10, a draw of 5 and a length of 3, the run covers rows 14 to 16.
    const int start = previousEnd + random.Range(rules.minCountToWrongColor, rules.maxCountToWrongColor + 1) - 1;
    return {start, start + length};
}

// Draws 0 to 299, which the division turns into index 0, 1 or 2.
float DrawBonusShift() { return kBonusShifts[static_cast<std::size_t>(Random::Shared().Range(0, 300) / 100)]; }

void ShuffleLaneColors(std::vector<BlockColor>& colors, PlatformType type, int platformNumber) {
    if (type != PlatformType::Default && platformNumber > kLastUnshuffledPlatform) KOB_Utilities::ShuffleList(colors);
}

}  // namespace hh
