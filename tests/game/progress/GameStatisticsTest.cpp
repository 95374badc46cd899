/*
 * Drives the statistics through their writers and checks what listeners hear, what reaches the
 * save file and which achievements follow. Play time is driven by scene events and simulated time
 * instead. The analytics test needs no progress managers and runs on the plain engine fixture.
 */
#include "engine/storage/Settings.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/AnalyticsManager.h"
#include "game/progress/ProgressTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

class GameStatisticsTest : public ProgressTest {
protected:
    void SetUp() override { Start(); }
};

// LogMaxStat announces the 40 although the count stays 60, LogMinStat speaks up only for the 30
// that lowers it, and SetStatValue is silent, as is the increase of DIAMONDS_COLLECTED. Adding
// kMax to 30 stops at kMax instead of overflowing.
TEST_F(GameStatisticsTest, WritersAnnounceWhatTheyWereGivenAndSaturate) {
    constexpr auto kId = GameStatistics::CUMULATIVE_SCORE;
    constexpr int kMax = std::numeric_limits<int>::max();
    const Owner listener;
    std::vector<std::pair<int, int>> heard;
    GameStatistics::gameStatUpdated.Subscribe(&listener, [&](const std::string&, const GameStat& stat, int amount) {
        heard.emplace_back(stat.Count(), amount);
    });

    Stats().SetStatValue(kId, 60);
    Stats().LogMaxStat(kId, 40);
    Stats().LogMinStat(kId, 70);
    Stats().LogMinStat(kId, 30);
    Stats().IncreaseStat(kId, kMax);
    Stats().IncreaseStat(GameStatistics::DIAMONDS_COLLECTED, 1);

    EXPECT_THAT(heard, ElementsAre(std::pair(60, 40), std::pair(30, 30), std::pair(kMax, kMax)));
}

TEST_F(GameStatisticsTest, StaySharedWithTheSaveFileAfterItIsOverwritten) {
    // This swaps the whole map of statistics. An increase still applied to the old map would leave
    // 8 in the file instead of 9.
    Saves().OverWriteSaveData({.GameStats = {{"STAT_PLAY_COUNT", {.statCount = 8}}}});
    Stats().IncreaseStat(GameStatistics::PLAY_COUNT, 1);
    Saves().Save();
    EXPECT_EQ(Stored().GameStats.at("STAT_PLAY_COUNT").Count(), 9);
}

TEST_F(GameStatisticsTest, PlayTimeCountsWholeSecondsOfEachScene) {
    // Fractions are dropped per scene: 2.6 gives 2 and 1.6 gives 1, so 3, where truncating the
    // total of 4.2 would give 4.
    for (const double seconds : {2.6, 1.6}) {
        Scenes::sceneLoaded.Raise("MainLevel");
        RunFor(seconds);
        LevelLoader::beforeLevelLoad.Raise("MainLevel");
    }
    EXPECT_EQ(Stats().GetStatValue(GameStatistics::PLAY_TIME), 3);
}

TEST_F(GameStatisticsTest, AchievementsAreReachedAtTheirThresholds) {
    Stats().LogMaxStat(GameStatistics::HIGHSCORE, 50);
    Stats().IncreaseStat(GameStatistics::PLAY_COUNT, 9);
    EXPECT_EQ(Settings::GetInt("achievement_score_50"), 1);
    EXPECT_EQ(Settings::GetInt("achievement_score_100"), 0);
    EXPECT_EQ(Settings::GetInt("achievement_plays_10"), 0);

    Stats().SetStatValue(GameStatistics::PLAY_COUNT, 10);
    // SetStatValue did not announce its change in the first test, so the achievements are
    // refreshed by hand here.
    KOB_AchievementsManager::Instance().RefreshAchievements();
    EXPECT_EQ(Settings::GetInt("achievement_plays_10"), 1);
    EXPECT_EQ(Settings::GetInt("achievement_plays_50"), 0);
}

using AnalyticsManagerTest = EngineTest;

TEST_F(AnalyticsManagerTest, AnEventTakesEachPropertyOnceAndLeavesNoneBehind) {
    auto& analytics = AnalyticsManager::Instance();
    analytics.AddNewEvent("ComboScoreValue", 2);
    EXPECT_THROW(analytics.AddNewEvent("ComboScoreValue", 3), std::invalid_argument);
    analytics.SendEvent("ComboScore");
    EXPECT_NO_THROW(analytics.AddNewEvent("ComboScoreValue", 3));
}

}  // namespace
}  // namespace hh
