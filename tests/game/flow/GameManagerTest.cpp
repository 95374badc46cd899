/*
 * Checks the rules that the game manager applies between the other parts of the game: zone
 * colours, character changes, quitting, fever, continues, pickups, the end gauge and the final
 * payment. Most tests hold the runner still and raise the events of other classes directly, then
 * read the manager's state, the screen or the events it raises in turn. Timed rules are checked
 * from both sides, shortly before and shortly after the change.
 */
#include <climits>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/base/CurrentGame.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/IncrementalManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/AlphabetPickup.h"
#include "game/track/EndGameInit.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/FinishBlock.h"
#include "game/track/Pickup.h"
#include "game/ui/UIContinueGameMenu.h"
#include "publisher/Corvane.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

class GameManagerTest : public FlowTest {
protected:
    static void AddPieces(int count, ColorBlockHeight height = ColorBlockHeight::Default) {
        for (int i = 0; i < count; ++i) PlayerController::onStackPieceAdded.Raise({height, 0.2f});
    }
};

TEST_F(GameManagerTest, ZoneColoursChangeEveryFiveLevelsAndWrap) {
    // The two sky colours differ so that the zone can be told from the background material. The
    // override has to be in place before the game boots.
    OverrideAsset("Tuning/ZoneColors.json", R"({"ZoneColorSet": [
        {"waterColor": "000000", "skyColor": "FF0000", "fogColor": "000000", "artColor": "000000"},
        {"waterColor": "000000", "skyColor": "00FF00", "fogColor": "000000", "artColor": "000000"}]})");
    Boot();
    // Level 5 is the last of the first zone and level 6 the first of the second. Level 11 gives
    // (11 - 1) / 5 = 2, which wraps to zone 0 as there are two.
    for (const auto& [level, sky] : {std::pair{5, 0xFF0000u}, {6, 0x00FF00u}, {11, 0xFF0000u}}) {
        GoToLevel(level);
        EXPECT_EQ(Game().BGMat->color, Color::Hex(sky)) << level;
    }
}

TEST_F(GameManagerTest, ACharacterChangeLeavesTheNewCharacterInCharge) {
    Boot();
    Game().ChangePlayerCharacter("Character_1");
    // No frame has passed since the change, so the old controller must be gone at once and not at
    // the end of a frame.
    EXPECT_THAT(Scenes::FindAll<PlayerController>(), ElementsAre(Game().LocalPlayerController()));
    StartRun();
    RunFor(1);
    EXPECT_GT(Game().LocalPlayer()->Position().z, 5);
}

TEST_F(GameManagerTest, QuittingWaitsForItsListeners) {
    Boot();
    SceneObject& busy = SceneObject::Create("Busy");
    Game().RegisterAppQuitListener(busy);
    // Registering the same object twice counts once: the single removal below is enough to let the
    // application quit.
    Game().RegisterAppQuitListener(busy);
    Game().QuitApplication();
    Step(3);
    EXPECT_FALSE(app->IsFinished());
    Game().UnregisterAppQuitListener(busy);
    Step();
    EXPECT_TRUE(app->IsFinished());
}

TEST_F(GameManagerTest, TheFeverGaugeFillsFromLevelTwoAndAHitEmptiesIt) {
    StartStillRun(1);
    AddPieces(10);
    EXPECT_EQ(Game().GetCurrFeverModeProgress(), 0);

    StartStillRun(2);
    AddPieces(10);
    AddPieces(2, ColorBlockHeight::Large);
    // This piece is flagged to be ignored, so the gauge stays at the 18 of 85 that the twelve
    // pieces before it brought. That is more than one each, as Large pieces weigh more.
    PlayerController::onStackPieceAdded.Raise({.ignoreForFeverMode = true});
    EXPECT_NEAR(Game().GetCurrFeverModeProgress(), 18.0f / 85, 1e-5);
    EXPECT_TRUE(FindActive("Gauge"));

    PlayerController::onWrongStackPieceHit.Raise();
    EXPECT_EQ(Game().GetCurrFeverModeProgress(), 0);
    // The emptied gauge stays on screen for a moment and is hidden by the time 1.1 s have passed.
    RunFor(1.1);
    EXPECT_FALSE(FindActive("Gauge"));

    // The hit has reset the count, so these 65 start from nothing. The 66th tips the gauge over,
    // which starts the fever and sets the gauge back to 0.
    AddPieces(65);
    EXPECT_FALSE(Game().IsFeverMode());
    AddPieces(1);
    EXPECT_TRUE(Game().IsFeverMode());
    EXPECT_EQ(Game().GetCurrFeverModeProgress(), 0);
}

TEST_F(GameManagerTest, FeverOpensInSlowMotionAndLastsItsTime) {
    StartRun(2);
    // The time is taken before the fever starts, so the total measured below includes the slow
    // opening.
    const double start = Time::Now();
    Game().StartFeverMode();
    RunFor(0.9);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.35f);
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(RunUntil([] { return !Game().IsFeverMode(); }));
    EXPECT_NEAR(Time::Now() - start, Game().GetFeverModeParams().TotalTime, 0.05);
}

TEST_F(GameManagerTest, StoppingDuringFeverEndsItAndItsSlowMotion) {
    StartRun(2);
    Game().StartFeverMode();
    // At this point the opening is still in slow motion, so the stop has to restore the normal
    // speed itself.
    RunFor(0.9);
    Game().CheckForEndOrContinue(0.5f);
    EXPECT_FALSE(Game().IsFeverMode());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameManagerTest, StackObstacleHitsAreLockedOutForAWhile) {
    StartStillRun();
    int hits = 0;
    GameManager::onStackObstacleHit.Subscribe(&listener, [&hits] { ++hits; });
    // The hits fall at 0, 1.4 and 1.6 s. The second comes after the lock of the first has ended,
    // and the third, just 0.2 s later, is swallowed, which leaves 2.
    for (const double pause : {1.4, 0.2, 0.0}) {
        ColorBlock::onCollideWithObstacle.Raise(1);
        RunFor(pause);
    }
    EXPECT_EQ(hits, 2);
}

TEST_F(GameManagerTest, AContinueIsOfferedOnceARunAndOnlyForFifteenPoints) {
    publisher.adsFill = true;
    for (const int score : {14, 15}) {
        SCOPED_TRACE(score);
        StartStillRun(3);
        // A missing offer at 14 points proves something only if a video was there to be offered,
        // so both cases wait for one.
        ASSERT_TRUE(RunUntil([] { return Corvane::IsRewardedVideoAvailable(); }));
        ScoringSystem::Instance().SetSessionScore(score);
        Game().CheckForEndOrContinue(0);
        Step(2);
        EXPECT_EQ(FindActive("UI_ContinueGameMenu") != nullptr, score >= 15);
        if (score >= 15) {
            UIContinueGameMenu::onContinueGame.Raise();
            // The run stops again after it was continued. The one menu found is that of the first
            // offer, and a second offer would make it two.
            Game().CheckForEndOrContinue(0);
            Step(2);
            EXPECT_EQ(Scenes::FindAll<UIContinueGameMenu>().size(), 1u) << "a second offer in the same run";
        }
        // With no offer left to take, the run ends in the usual way and the restart button
        // appears.
        EXPECT_TRUE(RunUntil([] { return CanPress("RestartButton"); }, 30));
    }
}

TEST_F(GameManagerTest, CoinsAreCreditedInOneBatchAndGemsAtOnce) {
    StartStillRun();
    std::vector<std::int64_t> grants;
    VirtualItem::onItemBalanceUpdated.Subscribe(
        &listener, [&grants](const VirtualItem&, std::int64_t, std::int64_t added) { grants.push_back(added); });
    // Five pickups of 2 make 10 coins. None has been credited when the gems arrive half a second
    // after the first, so the gems come first in the list. A quarter of a second later the coins
    // follow as one grant.
    for (int i = 0; i < 5; ++i) {
        Pickup::onPickup.Raise(PickupType::Coin, 2, {0, 0, 10});
        RunFor(0.1);
    }
    Pickup::onPickup.Raise(PickupType::Diamond, 3, {0, 0, 10});
    EXPECT_THAT(grants, ElementsAre(3));
    RunFor(0.25);
    EXPECT_THAT(grants, ElementsAre(3, 10));
}

TEST_F(GameManagerTest, LetterProgressStopsAtTheLastLetter) {
    StartStillRun();
    // The letter that is passed makes no difference: an X still lights the B, because progress
    // goes by position in the word.
    AlphabetPickup::onAlphabetPickup.Raise('X');
    EXPECT_EQ(TextOf("Word"), "<color=#00D60AFF>B</color>ONUS");
    // Seven pickups in all meet a word of five letters. The index must stop at 4, and none of the
    // surplus may be noted for the session.
    for (int i = 0; i < 6; ++i) AlphabetPickup::onAlphabetPickup.Raise('X');
    const PickupWordsData& words = GameDataManager::Instance().GetPickupWordsData();
    EXPECT_EQ(words.lastPickedLetterIndex, 4);
    EXPECT_EQ(words.lastCompletedWordIndex, 0);
    EXPECT_THAT(Game().SessionPickupLetterIndices(), ElementsAre(0, 1, 2, 3, 4));

    EndGameInit::onEndGameStart.Raise();
    RunFor(1.6);
    EXPECT_FALSE(FindActive("Word"));
}

TEST_F(GameManagerTest, TapsFillTheGaugeUntilTheLineIsCrossed) {
    StartRun(2);
    Game().StartFeverMode();
    EndGameInit::onEndGameStart.Raise();
    // The end game has begun, so this second start must have no effect, and the fever from before
    // must be over too.
    Game().StartFeverMode();
    EXPECT_FALSE(Game().IsFeverMode());

    for (int i = 0; i < 7; ++i) Game().EndGameTap();
    EXPECT_EQ(Game().GetCurrEndGameAmt(), 1);
    RunFor(0.5);
    // The gauge drains in proportion to what is left, by half its value per second: exp(-0.5 *
    // 0.5) is about 0.78.
    EXPECT_NEAR(Game().GetCurrEndGameAmt(), std::exp(-0.25f), 0.01);

    FinishBlock::onFinishLineCrossed.Raise();
    RunFor(0.2);
    const float gauge = Game().GetCurrEndGameAmt();
    // After the line the gauge is frozen, so a tap no longer raises it.
    Game().EndGameTap();
    EXPECT_EQ(Game().GetCurrEndGameAmt(), gauge);
    EXPECT_LT(Time::Scale(), 0.5f);
}

TEST_F(GameManagerTest, TheGaugeGivesTheKicksRatingAndForce) {
    StartStillRun();
    float force = 0;
    GameManager::onKickBegin.Subscribe(&listener, [&force](SliderStopType, float value) { force = value; });
    const struct {
        float gauge;
        SliderStopType rating;
        // The share runs in a straight line from a half at 0.2 to the whole at 1. For 0.7 it is
        // 0.5 + 0.5 * (0.5 / 0.8) = 0.8125.
        float share;
    } cases[] = {{0.2f, SliderStopType::Normal, 0.5f},
                 {0.7f, SliderStopType::Great, 0.8125f},
                 {0.9f, SliderStopType::Perfect, 0.9375f},
                 {1, SliderStopType::Perfect, 1}};
    for (const auto& c : cases) {
        // The call returns the rating and also raises the kick event, which fills in the force
        // that the next line checks.
        EXPECT_EQ(Game().CalculateTapTapSliderVal(c.gauge), c.rating) << c.gauge;
        EXPECT_FLOAT_EQ(force, c.share * IncrementalManager::Instance().GetKickForceData()) << c.gauge;
    }
}

TEST_F(GameManagerTest, TheFinalScoreIsTruncatedAndSaturates) {
    const struct {
        int score;
        float multiplier;
        // 1234 * 1.37 is 1690.58 and is cut to 1690, not rounded up. Three times half of INT_MAX
        // does not fit an int, so it stops at INT_MAX where a plain conversion could not be relied
        // on.
        int paid;
    } cases[] = {{1234, 1.37f, 1690}, {INT_MAX / 2, 3, INT_MAX}};
    for (const auto& c : cases) {
        StartStillRun();
        const std::int64_t coinsBefore = Coins();
        ScoringSystem::Instance().SetSessionScore(c.score);
        Game().ProcessScoreMult(c.multiplier);
        ASSERT_TRUE(RunUntil([] { return CanPress("NextLevelButton"); }));
        EXPECT_EQ(Coins() - coinsBefore, c.paid);
        EXPECT_EQ(TextOf("Coins"), "+" + std::to_string(c.paid));
    }
}

}  // namespace
}  // namespace hh
