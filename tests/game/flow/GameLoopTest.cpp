/*
 * Plays whole rounds, from the play button through a win or a loss to the next start, and checks
 * that each round is paid, counted and loaded once. Buttons are pressed through the host as a
 * player would, including bursts of taps that arrive together. Coins are noted before the payment
 * and compared afterwards, so the tests do not depend on the starting balance.
 */
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/flow/FSMManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/runner/ScoringSystem.h"
#include "game/ui/UIScoreCoins.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

class GameLoopTest : public FlowTest {
protected:
    static int PlayCount() { return GameStatistics::Instance().GetStatValue(GameStatistics::PLAY_COUNT); }

    /// Two taps that both reach the game in one frame, and then two more.
    void Hammer(std::string_view button) {
        ASSERT_TRUE(RunUntil([button] { return CanPress(button); }, 60)) << button;
        // The place is noted before the first tap, because the button may be gone by the time the
        // later ones arrive.
        const Vec2 middle = FindActive(button)->Require<UIRect>().ScreenBounds().Center();
        for (int i = 0; i < 2; ++i) {
            // No frame runs between these two pairs, so the game finds both in its input at once.
            host->Press(middle);
            host->Release();
        }
        TapAt(middle);
        TapAt(middle);
    }

    static std::string PanelScoreText() {
        const SceneObject* panel = FindActive("UI_ScoreCoins");
        // A missing panel gives a text that fails the comparison, where reading from a null
        // pointer would end the whole test program.
        return panel ? panel->Require<UIScoreCoins>().ScoreText->text : "(not shown)";
    }

    void CountLoads() {
        LevelLoader::beforeLevelLoad.Subscribe(&listener, [this](const std::string&) { ++loads; });
    }

    int loads = 0;
};

TEST_F(GameLoopTest, LevelOneIsWonPaidOnceAndFollowedByLevelTwo) {
    StartRun();
    // Counting starts after the run has begun, so the loads of the boot are left out.
    CountLoads();
    ASSERT_TRUE(RunUntil([] { return CanPress("TapButton"); }, 60));
    // The tap game has several steps, and its button can be pressed again after each. The frames
    // in between let the game react before the button is looked up anew.
    while (CanPress("TapButton")) {
        Tap(*FindActive("TapButton"));
        Step(4);
    }
    EXPECT_EQ(GameStatistics::Instance().GetStatValue(GameStatistics::PERFECT_SLIDER_STOPS), 1);

    ASSERT_TRUE(RunUntil([] { return FindActive("UI_ScoreCoins"); }, 40));
    const int score = ScoringSystem::Instance().SessionScore();
    // The score is settled by now but not yet paid, which makes this the balance to compare with.
    const std::int64_t coinsBefore = Coins();
    EXPECT_GT(score, 0);
    EXPECT_EQ(PanelScoreText(), fmt::format("NEW HIGH SCORE!\n{}", score));
    ASSERT_TRUE(RunUntil([] { return CanPress("NextLevelButton"); }));
    EXPECT_EQ(FSMManager::Instance().CurrentGameState(), EGameState::SUCCESS);
    EXPECT_EQ(TextOf("Headline"), "LEVEL 1 COMPLETE!");

    Hammer("NextLevelButton");
    ASSERT_TRUE(RunUntil([] { return CanPress("PlayButton"); }));
    // Four taps on the button still mean one load and, below, one payment of the score.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(TextOf("Level"), "LEVEL 2");
    EXPECT_EQ(Coins(), coinsBefore + score);
    EXPECT_EQ(GameDataManager::Instance().GetHighscore(), score);
    EXPECT_EQ(PlayCount(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    Press("PlayButton");
    EXPECT_FALSE(FindActive("UI_ImpactText")) << "left over from the last run";

    // Booting again shows that the level and the coins were stored and did not just live in
    // memory.
    Boot();
    EXPECT_EQ(Game().PlayerLevel(), 2);
    EXPECT_EQ(Coins(), coinsBefore + score);
}

TEST_F(GameLoopTest, APlayerWhoNeverSteersLosesAndRestartsTheSameLevel) {
    StartRun(3);
    CountLoads();
    // Nobody steers, so this waits up to 60 s for the run to be lost.
    Hammer("RestartButton");
    ASSERT_TRUE(RunUntil([] { return CanPress("PlayButton"); }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(TextOf("Level"), "LEVEL 3");
    EXPECT_EQ(PlayCount(), 1);
    // A loss counts as a play but leaves the best score at 0.
    EXPECT_EQ(GameDataManager::Instance().GetHighscore(), 0);

    Press("PlayButton");
    RunFor(1);
    // Being past 5 after a second shows that the restarted runner really moves.
    EXPECT_GT(Game().LocalPlayer()->Position().z, 5);
}

TEST_F(GameLoopTest, ThePressThatStartsTheRunSteersWithoutBeingLifted) {
    Boot();
    int starts = 0;
    GameManager::onGameStart.Subscribe(&listener, [&starts] { ++starts; });
    ASSERT_TRUE(RunUntil([] { return CanPress("PlayButton"); }));
    // The finger goes down once and stays down. The move of 100 to the right must steer the run
    // which that same press started, without starting it a second time.
    host->Press({200, 300});
    Step(2);
    host->MoveTo({300, 300});
    RunFor(0.4);
    EXPECT_GT(Game().LocalPlayer()->Position().x, 2);
    EXPECT_EQ(starts, 1);
}

TEST_F(GameLoopTest, TwoStopsMakeOneFailureThatPaysItsScore) {
    StartStillRun();
    int ends = 0;
    GameManager::onGameEnd.Subscribe(&listener, [&ends] { ++ends; });
    const std::int64_t coinsBefore = Coins();
    ScoringSystem::Instance().SetSessionScore(40);
    // The second stop arrives while the first is still being handled. Paying twice would give 80
    // coins in place of 40.
    Game().CheckForEndOrContinue(0.5f);
    Game().CheckForEndOrContinue(0);
    ASSERT_TRUE(RunUntil([] { return FindActive("UI_ScoreCoins"); }));
    // The best is never raised by a failure, so beating it here is no news.
    EXPECT_EQ(PanelScoreText(), "SCORE\n40");
    ASSERT_TRUE(RunUntil([] { return CanPress("RestartButton"); }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Coins(), coinsBefore + 40);
    EXPECT_EQ(FSMManager::Instance().CurrentGameState(), EGameState::FAILURE);
    EXPECT_FALSE(FindActive("UI_MainGame"));
    EXPECT_FALSE(FindActive("VideoButton"));
}

}  // namespace
}  // namespace hh
