/*
 * Plays through the less common screens as a player would: the word of collected letters, the
 * video offers, the unlock list, the tutorial clip, the countdown, the start banner and the cheat
 * menu. A test boots the game, brings a screen up by play or opens it directly, presses buttons by
 * name and lets time run between the checks. Settings that the game reads at its start, such as
 * the advert fill, cohort, picture size and development flag, are set before Boot. Several tests
 * boot again to see what was saved.
 */
#include "engine/core/Time.h"
#include "engine/render/VideoPlayer.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIRect.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/runner/PlayerController.h"
#include "game/shop/ShopButton.h"
#include "game/track/AlphabetPickup.h"
#include "game/ui/UICheatMenu.h"
#include "game/ui/UILevelStartMenu.h"
#include "game/ui/UIPickupWordProcessor.h"
#include "game/ui/UIResumeGame.h"
#include "game/ui/UITutorial.h"
#include "game/ui/UIUnlockablesMenu.h"
#include "game/ui/UIWatchRewardedVideo.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ExtraScreensTest : public FlowTest {
protected:
    // Raises the pickup event without any letter on the track. The character sent is not one of
    // the word's, yet each event uncovers the next letter, so five complete BONUS.
    static void PickUpLetters(int count) {
        for (int i = 0; i < count; ++i) AlphabetPickup::onAlphabetPickup.Raise('?');
    }

    void BootWithVideos() {
        // The fill must be on before Boot, and an offer can appear only once a video has loaded,
        // hence the wait. A failed ASSERT leaves just this helper; the test itself goes on.
        publisher.adsFill = true;
        Boot();
        ASSERT_TRUE(RunUntil([] { return Corvane::IsRewardedVideoAvailable(); }));
    }

    void FailFirstRun() {
        StartStillRun();
        // Without the stored mark the game takes this for the first failure, so it has to be
        // removed before EndGame.
        Settings::Remove("TutorialShown");
        Game().EndGame(0);
        ASSERT_TRUE(RunUntil([] { return CanPress("Ok"); }));
    }

    std::ptrdiff_t TimesPlayed(std::string_view clip) { return std::ranges::count(host->Recorded().sounds, clip); }
};

TEST_F(ExtraScreensTest, ACompleteWordOpensWithTheMenuAndPaysOnce) {
    Boot();
    const std::int64_t gemsBefore = Gems();
    PickUpLetters(5);
    GoToLevel(2);

    ASSERT_TRUE(RunUntil([] { return FindActive("TapHint"); }));
    EXPECT_EQ(TimesPlayed("Thud"), 5);
    EXPECT_EQ(TimesPlayed("WordComplete"), 1);
    EXPECT_EQ(TextOf("Word"), "<color=lime>BONUS</color>");
    EXPECT_EQ(TextOf("Reward"), "50");
    Press("ClaimButton");
    // The second press comes while the screen is still closing and must not pay another 50.
    Press("ClaimButton");
    ASSERT_TRUE(RunUntil([] { return !FindActive("UI_ObjectivesMenu"); }, 3));
    EXPECT_EQ(Gems(), gemsBefore + 50);

    // The list has one word, so the next one is the same again, and must be spelled again.
    for (int start = 0; start < 2; ++start) {
        Boot();
        EXPECT_FALSE(FindActive("UI_ObjectivesMenu"));
        EXPECT_EQ(Game().GetCurrentPickupWord(), "BONUS");
    }
    EXPECT_EQ(Gems(), gemsBefore + 50);
    EXPECT_EQ(GameStatistics::Instance().GetStatValue(GameStatistics::WORDS_COLLECTED), 1);
}

TEST_F(ExtraScreensTest, TheWordsPromptLiesOnItsCardAndSoNotOverTheMenusButtons) {
    for (const Int2& size : {Int2{360, 640}, Int2{540, 960}, Int2{1080, 2400}}) {
        hostOptions.size = size;
        Boot();
        PickUpLetters(5);
        GoToLevel(2);
        ASSERT_TRUE(RunUntil([] { return FindActive("TapHint"); }));
        // Lets the entrance finish, since bounds taken while the card is still moving would not be
        // the ones a player sees.
        RunFor(1);
        const Rect prompt = FindActive("TapHint")->FindDescendant("Prompt")->Require<UIRect>().ScreenBounds();
        const Rect card = FindActive("UI_ObjectivesMenu")->FindDescendant("Dialog")->Require<UIRect>().ScreenBounds();
        // Both corners inside the card mean that the whole prompt is inside. The sizes include a
        // tall 9:20 picture, where the layout differs from 9:16.
        EXPECT_TRUE(card.Contains(prompt.min) && card.Contains(prompt.max)) << size.x << "x" << size.y;
    }
}

TEST_F(ExtraScreensTest, ClosingTheShopBringsTheMenuBackWithoutOpeningAWaitingWordAgain) {
    Boot();
    PickUpLetters(5);
    GoToLevel(2);
    ASSERT_TRUE(RunUntil([] { return FindActive("TapHint"); }));
    const auto wordScreens = [] {
        // Counts only screens active in the hierarchy, so one under a hidden parent is not
        // counted.
        return std::ranges::count_if(Scenes::FindAll<UIPickupWordProcessor>(),
                                     [](auto* screen) { return screen->Object().IsActiveInHierarchy(); });
    };
    EXPECT_EQ(wordScreens(), 1);
    // The shop takes the screen, word and all; the reward waits for the next level's menu.
    ShopButton::EventOnShopStateChanged.Raise(true);
    RunFor(1);
    EXPECT_FALSE(FindActive("UI_MainMenu"));
    EXPECT_EQ(wordScreens(), 0);
    ShopButton::EventOnShopStateChanged.Raise(false);
    RunFor(1);
    EXPECT_TRUE(FindActive("UI_MainMenu"));
    EXPECT_EQ(wordScreens(), 0);
}

TEST_F(ExtraScreensTest, AnUnfinishedWordShowsItsProgressPaysNothingAndCloses) {
    Boot();
    const std::int64_t gemsBefore = Gems();
    PickUpLetters(2);
    GoToLevel(2);
    EXPECT_FALSE(FindActive("UI_ObjectivesMenu"));

    for (int visit = 0; visit < 2; ++visit) {
        Press("WordButton");
        Press("ClaimButton");
        // Two of the five letters are in, so the colour tag closes after BO.
        EXPECT_EQ(TextOf("Word"), "<color=lime>BO</color>NUS");
        RunFor(1.5);
        EXPECT_TRUE(FindActive("UI_ObjectivesMenu"));
        // The screen goes by itself between 1.5 and 2.5 seconds after the claim, and the second
        // visit shows that it can be opened again.
        ASSERT_TRUE(RunUntil([] { return !FindActive("UI_ObjectivesMenu"); }, 1));
    }
    EXPECT_EQ(Gems(), gemsBefore);
}

TEST_F(ExtraScreensTest, TheDoubleOfferAnswersExactlyOnceHoweverItEnds) {
    Boot();
    Game().OpenObjectivesMenu();
    auto& offer = *FindActive("UI_ObjectivesMenu")->GetInChildren<UIWatchRewardedVideo>(SceneObject::Search::All);
    // Boot was called without video fill, so WatchAd has nothing to play and also answers false.
    const Action endings[] = {[&] { offer.Skip(); }, [&] { offer.WatchAd(); }, [&] { RunFor(offer.timerTime + 0.1); }};
    for (const Action& end : endings) {
        std::vector<bool> answers;
        offer.Initialize(50, [&answers](bool watched) { answers.push_back(watched); });
        end();
        EXPECT_THAT(answers, ElementsAre(false));
        // Once answered, the offer must ignore all three endings, including its own timer, until
        // Initialize arms it again.
        for (const Action& again : endings) again();
        EXPECT_THAT(answers, ElementsAre(false));
    }
}

TEST_F(ExtraScreensTest, TheFeverOfferStartsTheRunInAFeverOnlyForAWholeVideo) {
    BootWithVideos();
    GoToLevel(2);
    Press("FeverButton");
    Press("SkipVideo");
    // Waits for a new video as well as for the button, because the next press needs one that is
    // loaded.
    ASSERT_TRUE(RunUntil([] { return CanPress("FeverButton") && Corvane::IsRewardedVideoAvailable(); }));
    EXPECT_FALSE(Game().IsGameInProgress());
    // A video that was skipped neither starts the run nor leaves a fever waiting for it.
    EXPECT_FALSE(Game().IsFeverMode());

    Press("FeverButton");
    ASSERT_TRUE(RunUntil([] { return Game().IsGameInProgress(); }));
    RunFor(3);
    EXPECT_TRUE(Game().IsFeverMode());
    EXPECT_TRUE(FindActive("Gauge"));
    // Read during the fever and compared with the speed just after it, so the test does not depend
    // on tuned values.
    const float feverSpeed = Game().LocalPlayerController()->Speed();
    Game().StopFeverMode();
    RunFor(0.2);
    EXPECT_GT(feverSpeed, Game().LocalPlayerController()->Speed());
}

TEST_F(ExtraScreensTest, OffersStayAwayWithoutAVideo) {
    Boot();
    // The stack offer's screen is taken from the pool by hand, so that its button is missing for
    // want of a video and not for want of the screen.
    ObjectPool::Instance().GetItemFromPool(GameTags::UI, "UI_StackRVStart");
    Step(2);
    EXPECT_FALSE(FindActive("FeverButton"));
    EXPECT_FALSE(FindActive("StackButton"));
}

TEST_F(ExtraScreensTest, TheCoinVideoWaitsForTheListOfUnlocks) {
    // The cohort turns the unlocks on and has to be set before the game boots.
    publisher.cohort = "UnlockablePlatforms";
    BootWithVideos();
    StartStillRun();
    Game().ProcessScoreMult(1);
    ASSERT_TRUE(RunUntil([] { return CanPress("Ok"); }));
    EXPECT_EQ(TextOf("Title"), "UNLOCKED! (1)");
    EXPECT_EQ(TextOf("UI_UnlockableItem"), "Curves");
    // Only one of the two may ask for a tap at a time; the video button comes when the list has
    // closed.
    EXPECT_FALSE(FindActive("VideoButton"));

    Press("Ok");
    ASSERT_TRUE(RunUntil([] { return CanPress("VideoButton") && !FindActive("UI_UnlockablesMenu"); }));

    auto& menu = Open<UIUnlockablesMenu>("UI_UnlockablesMenu");
    menu.Init({{"Boss", "A"}, {"Gap", "B"}});
    // The list held one item before. Two children show that Init replaces the old rows and does
    // not add to them.
    EXPECT_EQ(menu.content->Children().size(), 2U);
}

TEST_F(ExtraScreensTest, TheTutorialPlaysAfterTheFirstFailureAloneAndFreesItsClip) {
    FailFirstRun();
    const auto& tutorial = FindActive("UI_Tutorial")->Require<UITutorial>();
    // The clip is decoded on a thread that the game's clock does not wait for.
    ASSERT_TRUE(RunUntil([&] { return tutorial.rawImg->IsEnabled(); }, 600));
    const TexturePtr picture = tutorial.rawImg->sprite.texture;
    ASSERT_TRUE(picture);
    // A copy of the pixels, to be compared with the same texture after the clip has run on.
    const Bitmap earlier = picture->Pixels();
    EXPECT_EQ(earlier.size.x * 4, earlier.size.y * 3) << "the frame on the screen is 3:4";
    RunFor(6);  // past the clip's end
    // A clip that stopped at its end would be caught only if its last frame equalled the earlier
    // one, so this shows that the texture was written to again.
    EXPECT_TRUE(picture->Pixels().pixels != earlier.pixels);

    Press("Ok");
    Press("RestartButton");
    // The player must let go of the clip when the tutorial closes, not keep it prepared through
    // the following runs.
    EXPECT_FALSE(tutorial.videoPlayer->IsPrepared());
    Press("PlayButton");
    Game().EndGame(0);
    // The second failure goes straight to the restart button, since the tutorial has been marked
    // as shown.
    EXPECT_TRUE(RunUntil([] { return CanPress("RestartButton"); }));
    EXPECT_FALSE(FindActive("UI_Tutorial"));
}

TEST_F(ExtraScreensTest, TheCountdownRunsOverAStoppedGameAndBringsItBackUpToSpeed) {
    StartStillRun();
    Time::SetScale(0);
    Game().SetResuming(true);
    Open<UIResumeGame>("UI_ResumeGame").Initialize();
    Press("ResumeButton");
    // Half a second in puts each check in the middle of a digit's second, away from the moment of
    // change.
    RunFor(0.5);
    for (const char* shown : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("Countdown"), shown);
        EXPECT_EQ(Time::Scale(), 0);
        RunFor(1);
    }
    EXPECT_EQ(TextOf("Countdown"), "");
    // This is 0.5 seconds after the last digit. A steady climb that takes 1.5 seconds has then
    // reached 0.5 / 1.5 = 1/3.
    EXPECT_NEAR(Time::Scale(), 1 / 3.0, 0.05);
    RunFor(1.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Game().IsResuming());
    EXPECT_FALSE(FindActive("UI_ResumeGame"));
}

TEST_F(ExtraScreensTest, TheBannerFadesInHoldsAndFadesOut) {
    Boot();
    int completions = 0;
    auto& banner = Open<UILevelStartMenu>("UI_LevelStartMenu");
    banner.Init("GO!", [&completions] { ++completions; });
    // One second each to fade in, hold and fade out, read every half second: 0.5 on the way up, 1
    // at 1.0, 1.5 and 2.0 seconds, and 0.5 on the way down.
    for (const double alpha : {0.5, 1.0, 1.0, 1.0, 0.5}) {
        RunFor(0.5);
        EXPECT_NEAR(banner.Object().Require<CanvasGroup>().alpha, alpha, 0.06);
    }
    // At 2.5 seconds the banner is still fading; the callback waits for the end at about 3.
    EXPECT_EQ(completions, 0);
    RunFor(0.6);
    EXPECT_EQ(completions, 1);
}

TEST_F(ExtraScreensTest, CheatsTakeOnlySensibleNumbersAndOnlyInDevelopmentBuilds) {
    Boot();
    EXPECT_FALSE(ObjectPool::Instance().FindTemplate("UI_CheatMenu"));

    development = true;
    Boot();
    Press("SettingsButton");
    Press("CheatButton");
    const std::int64_t gemsBefore = Gems();
    Press("GemsButton");
    EXPECT_EQ(Gems(), gemsBefore + 10000);

    // Goes through real input: the tap gives the field the focus, the text event fills it and
    // Enter submits it. The ASSERT on a missing field leaves only the lambda.
    const auto type = [this](std::string_view field, std::string text) {
        ASSERT_TRUE(FindActive(field));
        Tap(*FindActive(field));
        host->Send({.kind = HostEvent::Kind::Text, .text = std::move(text)});
        host->Send({.kind = HostEvent::Kind::KeyDown, .key = Key::Enter});
        Step();
    };
    type("KickField", "7");
    // This fits an int, so it is taken and cut down to the highest level. The longer number below
    // does not fit and is refused.
    type("MaxScoreField", "999999999");
    type("CoinsField", "1234");
    auto& cheats = FindActive("UI_CheatMenu")->Require<UICheatMenu>();
    // Covers text, nothing at all, a number with a tail, values below 1 and an overflow. Each must
    // leave the kick level at 7 and load no level.
    for (const char* nonsense : {"abc", "", "3x", "0", "-2", "99999999999"}) {
        cheats.SetKickLevel(nonsense);
        cheats.LoadLevel(nonsense);
    }
    cheats.SetCoins("abc");
    EXPECT_EQ(GameDataManager::Instance().GetPlayerLevel(), 1);
    // Comes last among the fields because it reloads the main scene and takes the cheat menu with
    // it.
    type("LevelField", "12");
    AwaitMainScene();
    EXPECT_EQ(TextOf("Level"), "LEVEL 12");

    // A fresh start reads the values back from storage, which shows that the cheats were saved.
    Boot();
    const GameUpgradesData& upgrades = GameDataManager::Instance().GetGameUpgradesData();
    EXPECT_EQ(upgrades.KickForceLevel, 7);
    EXPECT_EQ(upgrades.MaxScoreLevel, GameUpgradesData::kMaxLevel);
    EXPECT_EQ(Coins(), 1234);
}

}  // namespace
}  // namespace hh
