/*
 * Turns a level number into block counts, distances, intervals and chances. Many of them come from
 * a line between two points, each a level and a value, which Floor or Ceiling then makes whole.
 * The counter version of the A/B test changes the block counts and the special intervals. Level 1
 * bypasses the lines for distances and colour changes, which are fixed there.
 */
#include "game/track/GameDifficultyManager.h"

#include <array>

#include "game/base/ABTestManager.h"
#include "game/base/KOB_Utilities.h"

namespace hh {
namespace {

constexpr std::array kOpeningLevelBlocks{15, 11, 16, 15};
constexpr int kCounterVersionTutorialBlocks = 14;
constexpr float kTutorialBlockDistance = 15;
constexpr int kTutorialColorChangeInterval = 3;
constexpr int kFirstDeceivingLevel = 26;

struct Point {
    float level;
    float value;
};

/// The line through two points, which by default stays level after the second.
float Line(int level, Point from, Point to, bool levelsOff = true) {
    return KOB_Utilities::GetLinearlyInterpolatedYForX(static_cast<float>(level), from.level, from.value, to.level,
                                                       to.value, levelsOff);
}

int Floor(int level, Point from, Point to) { return static_cast<int>(Line(level, from, to)); }
int Ceiling(int level, Point from, Point to) { return static_cast<int>(std::ceil(Line(level, from, to))); }

bool IsCounterVersion() { return ABTestManager::Instance().CounterVersion; }

}  // namespace

// Bonus levels are settled before the fixed lengths are looked at, in both versions of the test.
int GameDifficultyManager::GetTotalBlocksForLevel(int plevel, bool isbonus) {
    Random& random = Random::Shared();
    if (IsCounterVersion()) {
        if (isbonus) return random.Range(Floor(plevel, {5, 10}, {30, 15}), Floor(plevel, {5, 12}, {30, 20}));
        if (plevel == 1) return kCounterVersionTutorialBlocks;
        return random.Range(Floor(plevel, {1, 14}, {20, 18}), Floor(plevel, {1, 17}, {20, 22}));
    }
    if (isbonus) return random.Range(Floor(plevel, {5, 12}, {20, 15}), Floor(plevel, {5, 15}, {20, 20}) + 1);
    if (plevel >= 1 && plevel <= std::ssize(kOpeningLevelBlocks)) {
        return kOpeningLevelBlocks[static_cast<std::size_t>(plevel - 1)];
    }
    // Range leaves out its upper bound, hence the + 1. Level 5 gives 12.6 and 17.1, cut to 12 and
    // 17, so the draw is 12 to 17 blocks.
    return random.Range(Floor(plevel, {1, 12}, {20, 15}), Floor(plevel, {1, 16}, {20, 21}) + 1);
}

float GameDifficultyManager::GetMinBlockDistance(int plevel) {
    // The fixed 15 of level 1 is not on the line: level 2 jumps to about 22.9, and from there the
    // distance shrinks to 16.5 at level 50.
    return plevel == 1 ? kTutorialBlockDistance : Line(plevel, {1, 23}, {50, 16.5f});
}

float GameDifficultyManager::GetMaxBlockDistance(int plevel) {
    return plevel == 1 ? kTutorialBlockDistance : Line(plevel, {1, 30}, {50, 22.5f});
}

int GameDifficultyManager::GetColorChangeMinInterval(int plevel) {
    // Rounding up holds the longer interval for longer: level 29 lies at 1.14 and still gives 2.
    return plevel == 1 ? kTutorialColorChangeInterval : Ceiling(plevel, {1, 5}, {30, 1});
}

int GameDifficultyManager::GetColorChangeMaxInterval(int plevel) {
    return plevel == 1 ? kTutorialColorChangeInterval : Ceiling(plevel, {1, 8}, {30, 5});
}

int GameDifficultyManager::GetSpecialMinInterval(int plevel) {
    return IsCounterVersion() ? Floor(plevel, {2, 6}, {20, 3}) : Floor(plevel, {2, 4}, {20, 2});
}

int GameDifficultyManager::GetSpecialMaxInterval(int plevel) {
    return IsCounterVersion() ? Floor(plevel, {2, 10}, {20, 6}) : Floor(plevel, {2, 7}, {20, 4});
}

int GameDifficultyManager::GetDeceivingChance(int plevel) {
    if (plevel < kFirstDeceivingLevel || plevel % 5 == 0) return 0;
    // The line climbs one percent a level, so the chance is the level plus 5, about 31 at level
    // 26. It does not level off, so the cap is needed from level 96 on.
    return static_cast<int>(std::min(Line(plevel, {20, 25}, {75, 80}, false), 100.0f));
}

int GameDifficultyManager::GetMinCountToWrongColor(int plevel) { return Floor(plevel, {2, 8}, {20, 5}); }

int GameDifficultyManager::GetMaxCountToWrongColor(int plevel) { return Floor(plevel, {2, 13}, {20, 8}); }

int GameDifficultyManager::GetMinWrongColorCount(int /*plevel*/) { return 2; }

int GameDifficultyManager::GetMaxWrongColorCount(int plevel) { return plevel < 6 ? 4 : 6; }

int GameDifficultyManager::GetWrongColorAtStartChance(int plevel) {
    if (plevel < 5) return 0;
    if (plevel < 10) return 25;
    return plevel < 20 ? 40 : 60;
}

}  // namespace hh
