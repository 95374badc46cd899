/*
 * Checks the everyday screens: settings, the stage bar, the continue offer, floating texts,
 * power-up timers, the currency balance and the reward panels. Most tests boot the game, open a
 * screen, and then both press its button and call the same handler directly, to prove that a
 * second answer changes nothing. The reward tests share `payouts` and `videos`, which the
 * callbacks made by Reward fill in. Where the time scale is set to 0, the screen must go on in
 * real time while the game stands still.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/StageManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUp.h"
#include "game/runner/PowerUpsManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/ui/UIContinueGameMenu.h"
#include "game/ui/UIDynamicRichText.h"
#include "game/ui/UILevelProgressTile.h"
#include "game/ui/UILevelsBar.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIOfflineRewardMenu.h"
#include "game/ui/UIPowerUp.h"
#include "game/ui/UIScoreCoins.h"
#include "game/ui/UISettingsMenu.h"
#include "game/ui/UIVirtualCurrencyReward.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ScreensTest : public FlowTest {
protected:
    static std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        for (const UIDynamicRichText* text : Scenes::FindAll<UIDynamicRichText>())
            texts.push_back(text->MainText->text);
        return texts;
    }

    // The callbacks write to the fixture, so a panel may call them late, even after the details
    // object is gone. Two seconds is how long the video button may stay.
    ScoreCoinsDetails Reward(bool withVideo) {
        ScoreCoinsDetails details;
        details.onAnimCompleteCB = [this] { ++payouts; };
        details.onRVCB = [this](bool watched) { videos.push_back(watched); };
        details.canShowRV = withVideo;
        details.RVTimer = 2;
        return details;
    }

    int payouts = 0;
    std::vector<bool> videos;
};

TEST_F(ScreensTest, SettingsToggleSoundAndVibrationAndLeadBackToTheMenu) {
    Boot();
    std::vector<bool> vibration;
    // Subscribed before the first press, so the list holds every change in order: off, then on.
    UISettingsMenu::EventOnVibrationChange.Subscribe(&listener, [&vibration](bool on) { vibration.push_back(on); });
    Press("SettingsButton");
    Press("SoundButton");
    // A tap on a button of the menu must not also count as the tap that starts the run.
    EXPECT_FALSE(Game().IsGameInProgress());
    EXPECT_FALSE(FindActive("CheatButton"));
    EXPECT_EQ(Settings::GetInt("MuteToggle"), 1);
    // Muting takes the mixer down to -80 dB, and 0 dB is the usual level.
    EXPECT_EQ(Mixer::Main().GetFloat("masterVol"), -80);
    Press("SoundButton");
    EXPECT_EQ(Mixer::Main().GetFloat("masterVol"), 0);

    Press("VibrationButton");
    EXPECT_EQ(Settings::GetInt("NoVibrateToggle"), 1);
    EXPECT_TRUE(FindActive("VibrateOff"));
    Press("VibrationButton");
    EXPECT_THAT(vibration, ElementsAre(false, true));

    Press("Close");
    ASSERT_TRUE(RunUntil([] { return CanPress("PlayButton"); }));
    // One tile per level: the bar must not be filled a second time when the menu comes back.
    EXPECT_EQ(std::ssize(Scenes::FindAll<UILevelProgressTile>()), StageManager::Instance().SubLevelCount());
    StartRun();
}

TEST_F(ScreensTest, TheStageBarMovesOnWhenALevelIsFinished) {
    Boot();
    GoToLevel(2);
    const UILevelsBar& bar = *Scenes::Find<UILevelsBar>();
    const auto tiles = Scenes::FindAll<UILevelProgressTile>();
    // The bar runs from the first tile to the last, so it has one step fewer than tiles. With five
    // tiles level 2 stands at 1/4, and finishing it moves the fill to 2/4.
    const auto steps = static_cast<float>(tiles.size() - 1);
    EXPECT_FLOAT_EQ(bar.FillImg->fillAmount, 1 / steps);
    EXPECT_EQ(tiles[0]->BG->color, tiles[0]->completeBGColor);
    EXPECT_TRUE(tiles[1]->CurrLevelIndicator->IsEnabled());

    GameManager::onLevelFinished.Raise(2);
    RunFor(3.1);
    EXPECT_FLOAT_EQ(bar.FillImg->fillAmount, 2 / steps);
    // Tiles count from 0 and levels from 1, so tile 1 is the level just finished and tile 2 takes
    // over the indicator.
    EXPECT_EQ(tiles[1]->BG->color, tiles[1]->completeBGColor);
    EXPECT_FALSE(tiles[1]->CurrLevelIndicator->IsEnabled());
    EXPECT_TRUE(tiles[2]->CurrLevelIndicator->IsEnabled());
}

TEST_F(ScreensTest, AStageOfOneLevelShowsAFullBar) {
    // Must be in place before Boot, which loads the stages. With one tile the number of steps is
    // 0, so the fill cannot come from a division and has to be a plain 1.
    OverrideAsset("Tuning/Stages.json", R"({"startGroup": [{"id": 1, "levels": ["Normal"]}],
                                            "stagePool": [{"id": 2, "levels": ["Normal", "Normal"]}]})");
    Boot();
    EXPECT_EQ(Scenes::FindAll<UILevelProgressTile>().size(), 1u);
    EXPECT_EQ(Scenes::Find<UILevelsBar>()->FillImg->fillAmount, 1);
}

TEST_F(ScreensTest, TheContinueOfferDeclinesOnceHoweverItEnds) {
    Boot();
    // The empty name stands for letting the offer run out. Continue ends in a decline too, because
    // this boot has no video to show.
    for (const std::string_view button : {"", "NoThanksButton", "ContinueButton"}) {
        SCOPED_TRACE(button);
        int declines = 0;
        auto& offer = Open<UIContinueGameMenu>("UI_ContinueGameMenu");
        offer.Init([&declines] { ++declines; });
        Time::SetScale(0);
        RunFor(1.4);
        EXPECT_FALSE(FindActive("NoThanksButton"));
        if (!button.empty()) {
            Press(button);
            // Both handlers run after the press, and neither may decline again.
            offer.OnContinue();
            offer.OnSkip();
        }
        RunFor(5.4);
        // With no press, 1.4 + 5.4 = 6.8 seconds have passed and the offer is still open; it
        // lapses within the next second.
        EXPECT_EQ(declines, button.empty() ? 0 : 1);
        RunFor(1);
        EXPECT_EQ(declines, 1);
        EXPECT_FALSE(FindActive("UI_ContinueGameMenu"));
    }
}

TEST_F(ScreensTest, PointsPopUpsAreThrottledAndAStyledTextHoldsGenericOnesBack) {
    StartStillRun();
    const int score = ScoringSystem::Instance().SessionScore();
    Game().ShowUIText("cheer", 70, {});
    Game().ShowStyledUIText("checkpoint", 50, {}, "UI_CheckpointText");
    Game().ShowUIText("held back", 70, {});
    ScoringSystem::Instance().IncreaseScore(3, true, false);
    ScoringSystem::Instance().IncreaseScore(4, true, false);
    // All five calls fall in one frame. The styled text removes the first cheer and holds the
    // second back, and of the two point pop-ups only the first is shown.
    EXPECT_THAT(FloatingTexts(), UnorderedElementsAre("checkpoint", "+3"));
    // Throttling hides the +4 but does not lose it: 3 + 4 = 7 points are added.
    EXPECT_EQ(TextOf("Score"), std::to_string(score + 7));

    RunFor(0.7);
    PlayerController::onBridgeTilePlaced.Raise();
    // After 0.7 seconds the older texts are gone and both limits have passed, so the bridge shows
    // its word and its point.
    EXPECT_THAT(FloatingTexts(), UnorderedElementsAre("+Bridge!", "+1"));
}

TEST_F(ScreensTest, APowerUpHasOneTimerWhichRestartsAndEndsWithIt) {
    StartStillRun();
    const PowerUpData magnet{.type = PowerUpType::Magnet, .duration = 4, .fxTemplate = {"FX", "MagnetFX"}};
    PowerUp::onPowerUpTaken.Raise(magnet);
    RunFor(1);
    EXPECT_LT(Scenes::Find<UIPowerUp>()->Filler->fillAmount, 0.9f);
    PowerUp::onPowerUpTaken.Raise(magnet);
    ASSERT_EQ(Scenes::FindAll<UIPowerUp>().size(), 1u);
    // Taking the same power-up again refills the timer already there and does not add another.
    EXPECT_EQ(Scenes::Find<UIPowerUp>()->Filler->fillAmount, 1);
    PowerUpsManager::Instance().DisableAllActivePowerUps();
    EXPECT_FALSE(Scenes::Find<UIPowerUp>());
}

TEST_F(ScreensTest, TheBalanceCountsUpInRealTimeToItsExactValue) {
    Boot();
    // 2^53 + 1 is the first whole number that a double cannot hold, so a count-up that ended on a
    // rounded double could show a wrong last digit.
    const std::int64_t large = (std::int64_t{1} << 53) + 1;
    const std::int64_t total = Coins() + large;
    Time::SetScale(0);
    Game().GiveVirtualCurrency(CurrencyType::Coins, large);
    RunFor(0.3);
    // Still short of the total with the game's clock stopped, so the count takes time and runs on
    // real time.
    EXPECT_LT(std::stoll(TextOf("CoinBalance")), total);
    RunFor(0.5);
    EXPECT_EQ(TextOf("CoinBalance"), std::to_string(total));
}

TEST_F(ScreensTest, TheCoinPanelsVideoOfferLapsesOrIsTakenOnce) {
    Boot();
    auto& panel = Open<UIScoreCoins>("UI_ScoreCoins");
    Scenes::Find<UIMainMenu>()->Close();
    panel.Init(Reward(true), true);
    RunFor(1.7);
    // The coins have to finish flying first; the payout comes between 1.7 and 2.7 seconds.
    EXPECT_EQ(payouts, 0);
    RunFor(1);
    EXPECT_EQ(payouts, 1);
    EXPECT_TRUE(CanPress("VideoButton"));
    RunFor(1.2);
    EXPECT_FALSE(FindActive("VideoButton"));
    // An offer that lapses takes its button away without calling the video callback.
    EXPECT_TRUE(videos.empty());

    panel.ShowCoinRewardedVideoButton();
    Press("VideoButton");
    panel.OnRVClick();
    // Once the offer has been used, asking for the button again must not bring it back. The single
    // false comes from a boot with no video.
    panel.ShowCoinRewardedVideoButton();
    RunFor(0.5);
    EXPECT_FALSE(FindActive("VideoButton"));
    EXPECT_THAT(videos, ElementsAre(false));
}

TEST_F(ScreensTest, OfflineCoinsArePaidOnceAndTheMenuComesBack) {
    Boot();
    for (const bool withVideo : {false, true}) {
        payouts = 0;
        Scenes::Find<UIMainMenu>()->Close();
        auto& panel = Open<UIOfflineRewardMenu>("UI_OfflineRewardMenu");
        panel.Init(Reward(withVideo), false);
        Press("ClaimButton");
        // Repeats the claim directly, and Close below repeats the refusal; the payout must still
        // be one.
        panel.Collect();
        if (withVideo) {
            Press("NoThanksButton");
            panel.Close();
        }
        RunFor(2);
        EXPECT_EQ(payouts, 1);
        // Exactly one menu: none would leave the player stuck, and two would mean that it was
        // opened twice.
        EXPECT_EQ(Scenes::FindAll<UIMainMenu>().size(), 1u);
        EXPECT_TRUE(CanPress("PlayButton"));
    }
}

TEST_F(ScreensTest, TheGemPopUpsPayOnceEachTimeTheyAreUsed) {
    Boot();
    const std::int64_t before = Gems();
    for (int round = 1; round <= 2; ++round) {
        auto& menu = Open<UIOfflineGemsRewardMenu>("UI_OfflineGemsRewardMenu");
        menu.Initialize(25, [this] { ++payouts; });
        Press("ClaimButton");
        // A second collection in the same use pays nothing, while the next round on the pooled
        // screen must pay again: 25, then 50 in all.
        menu.CollectReward();
        ASSERT_TRUE(RunUntil([] { return !FindActive("UI_OfflineGemsRewardMenu"); }));
        EXPECT_EQ(payouts, round);
        EXPECT_EQ(Gems(), before + 25 * round);
    }
}

}  // namespace
}  // namespace hh
