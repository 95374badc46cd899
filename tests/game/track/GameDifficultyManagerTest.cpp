/*
 * Pins down the difficulty curves by level: track length, intervals between gates and specials,
 * block distances and the chance of a deceiving run. Lengths are random, so they are sampled,
 * while the other curves are compared with fixed values. The `CounterVersion` switch selects other
 * numbers, so the tests set it before they ask.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/base/ABTestManager.h"
#include "game/track/GameDifficultyManager.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using Curves = GameDifficultyManager;

class GameDifficultyManagerTest : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(GameDifficultyManagerTest, LevelLengthsSpanTheirRange) {
    const struct {
        bool counterVersion;
        int level;
        bool isBonus;
        int shortest;
        int longest;
    } cases[] = {{false, 1, false, 15, 15}, {false, 2, false, 11, 11},  {false, 4, false, 15, 15},
                 {false, 5, false, 12, 17}, {false, 90, false, 15, 21}, {false, 2, true, 11, 14},
                 {false, 40, true, 15, 20}, {true, 1, false, 14, 14},   {true, 20, false, 18, 21},
                 {true, 5, true, 10, 11}};
    for (const auto& c : cases) {
        ABTestManager::Instance().CounterVersion = c.counterVersion;
        std::set<int> lengths;
        // Enough draws to meet both ends of the range. The widest range here, 15 to 21, has just
        // seven lengths. The set is sorted, so its first and last entries are the shortest and the
        // longest.
        for (int i = 0; i < 200; ++i) lengths.insert(Curves::GetTotalBlocksForLevel(c.level, c.isBonus));
        EXPECT_EQ(std::pair(*lengths.begin(), *lengths.rbegin()), std::pair(c.shortest, c.longest)) << c.level;
    }

    ABTestManager::Instance().CounterVersion = false;
    // The shared generator and a fresh one start from the same seed. Their next values agree only
    // if the call in between took no number.
    Random::Shared().Seed(4);
    Curves::GetTotalBlocksForLevel(4, false);
    EXPECT_EQ(Random::Shared().Value(), Random(4).Value()) << "an opening level draws nothing";
}

TEST_F(GameDifficultyManagerTest, CurvesTightenAndLevelOff) {
    const auto gates = [](int level) {
        return std::pair(Curves::GetColorChangeMinInterval(level), Curves::GetColorChangeMaxInterval(level));
    };
    const auto specials = [](int level) {
        return std::pair(Curves::GetSpecialMinInterval(level), Curves::GetSpecialMaxInterval(level));
    };
    EXPECT_EQ(gates(1), std::pair(3, 3));
    EXPECT_EQ(gates(2), std::pair(5, 8));
    EXPECT_EQ(gates(30), std::pair(1, 5));
    // Ten times the level gives the same interval, so the curve has levelled off by level 30.
    EXPECT_EQ(gates(300), std::pair(1, 5));
    EXPECT_EQ(specials(2), std::pair(4, 7));
    EXPECT_EQ(specials(20), std::pair(2, 4));
    EXPECT_EQ(Curves::GetMaxBlockDistance(1), 15);
    EXPECT_FLOAT_EQ(Curves::GetMinBlockDistance(80), 16.5f);
    // The chance comes in stretches and does not simply rise: it is 31 at level 26 but 0 at level
    // 30. The three that are not zero equal the level plus 5, capped at 100, so level 96 gives 100
    // and not 101.
    for (const auto& [level, chance] : {std::pair{24, 0}, {26, 31}, {30, 0}, {76, 81}, {96, 100}}) {
        EXPECT_EQ(Curves::GetDeceivingChance(level), chance) << level;
    }

    ABTestManager::Instance().CounterVersion = true;
    EXPECT_EQ(specials(2), std::pair(6, 10));
    EXPECT_EQ(specials(20), std::pair(3, 6));
}

}  // namespace
}  // namespace hh
