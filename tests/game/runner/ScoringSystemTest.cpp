/*
 * Checks how points are multiplied by combos, double score and checkpoints, and what a finished
 * session leaves in the statistics. The fixture replaces the tuning with small numbers, so
 * expected scores can be worked out by hand. Gain measures a single action as a difference in
 * session score, which lets steps follow one another without a reset.
 */
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/runner/PowerUpsManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/PlatformV2.h"
#include "support/RunwayTest.h"

namespace hh {
namespace {

class ScoringTest : public RunwayTest {
protected:
    void SetUp() override {
        // The tuning is replaced before Prepare, so the scoring it sets up works with these
        // values. The multiplier is 1 for three perfect rows, 2 for the next three and then 3.
        OverrideAsset(std::string(kScoringTuningPath), R"({
            "combo": [{"value": 1, "count": 3, "clip": "combo2"}, {"value": 2, "count": 3},
                      {"value": 3, "count": 4, "clip": "combo4"}],
            "checkpoints": {"distance": 100, "factor": 1.5, "increment": 1}})");
        Prepare("ComboScore");
    }

    static ScoringSystem& Scoring() { return ScoringSystem::Instance(); }

    static int Gain(const Action& action) {
        const int before = Scoring().SessionScore();
        action();
        return Scoring().SessionScore() - before;
    }
    static int Point(bool perfect = false) {
        return Gain([&] { Scoring().IncreaseScore(1, false, perfect); });
    }
    static void SetDouble(bool on) { PowerUpsManager::onPowerUpStatus.Raise({.type = PowerUpType::X2}, on); }
};

TEST_F(ScoringTest, PerfectRowsRaiseTheMultiplierUntilAWrongColour) {
    // The top step lists four rows, but the multiplier stays at 3 for all six that follow here.
    for (const int expected : {1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3}) EXPECT_EQ(Point(true), expected);
    PlayerController::onWrongStackPieceHit.Raise();
    EXPECT_EQ(Point(), 1);

    const auto sounds = ComboScoreAudioCollection::Load();
    EXPECT_EQ(sounds.GetAudioClipByValue(3), "combo4");
    // The entry for 2 has no clip of its own and falls back to the one below it.
    EXPECT_EQ(sounds.GetAudioClipByValue(2), "combo2");
}

TEST_F(ScoringTest, ARowIsPerfectOnlyWithEveryOneOfItsTiles) {
    Start();
    const auto runThrough = [&](std::initializer_list<int> rows) {
        for (const int row : rows) LayAhead(3 * static_cast<float>(row + 1), {}, {.currentRow = row, .rowCount = 3});
        RunFor(0.6);
        return Scoring().GetCombo();
    };
    EXPECT_EQ(runThrough({1, 2, 3}), 1);
    // Rows 1 and 3 without 2 are no perfect row. The combo neither grows nor resets, and stays at
    // 1 until the next full set makes it 2.
    EXPECT_EQ(runThrough({1, 3}), 1);
    EXPECT_EQ(runThrough({1, 2}), 1);
    EXPECT_EQ(runThrough({1, 2, 3}), 2);
}

TEST_F(ScoringTest, DoubleScoreSurvivesPerfectRowsAndEndsCleanly) {
    SetDouble(true);
    for (const int expected : {2, 2, 2, 4}) EXPECT_EQ(Point(true), expected);
    PlayerController::onWrongStackPieceHit.Raise();
    // While the double lasts, a wrong colour does not reset the combo: 2 * 2 is still 4. Once it
    // ends, a point is worth 1 again.
    EXPECT_EQ(Point(), 4);
    Point(true);
    SetDouble(false);
    EXPECT_EQ(Point(), 1);
}

TEST_F(ScoringTest, CheckpointsPayThePointsSinceTheLastByAGrowingFactor) {
    const auto bonusFor = [](int points) {
        Scoring().IncreaseScore(points, false, false);
        return Gain([] { PlatformV2::EventOnCheckpointReached.Raise(); });
    };
    // The bonus is the part of the factor above 1: 25 * 0.5 = 12.5, rounded to 12. The factor then
    // grows to 2.5, so 10 points pay 15.
    EXPECT_EQ(bonusFor(25), 12) << "a half goes to the even neighbour";
    EXPECT_EQ(bonusFor(10), 15);
    Scoring().IncreaseScore(20, false, false);
    PlayerController::onWrongStackPieceHit.Raise();
    // The wrong colour puts the factor back to 1.5 but keeps the 20 points: 27 * 0.5 = 13.5,
    // rounded to 14.
    EXPECT_EQ(bonusFor(7), 14);
}

TEST_F(ScoringTest, SessionsFeedTheStatisticsAndScoresSaturate) {
    for (const int score : {100, 51}) {
        Scoring().SetSessionScore(score);
        Scoring().EndSession();
    }
    const auto& stats = GameStatistics::Instance();
    EXPECT_EQ(GameDataManager::Instance().GetHighscore(), 100);
    EXPECT_EQ(stats.GetStatValue(GameStatistics::HIGHSCORE), 100);
    // The mean of 100 and 51 is 75.5, and the fraction is cut off.
    EXPECT_EQ(stats.GetStatValue(GameStatistics::AVG_SCORE), 75);
    EXPECT_EQ(Scoring().SessionScore(), 0);

    constexpr int kMost = std::numeric_limits<int>::max();
    SetDouble(true);
    Point();
    // Doubling the largest int on top of an existing score must stop at the limit and not wrap to
    // a negative number.
    Scoring().IncreaseScore(kMost, false, false);
    EXPECT_EQ(Scoring().SessionScore(), kMost);
}

}  // namespace
}  // namespace hh
