/*
 * Drives the upgrade buttons between levels through presses and taps, and reads the outcome from
 * the coins, the saved kick level, the streak setting and the texts on screen. The tests cover
 * payment with coins, payment with a video and the set of upgrades that a cohort gets. Coins are
 * set before the load of level 2, where the buttons are then pressed.
 */
#include "BetweenLevelsTest.h"
#include "engine/storage/Settings.h"
#include "game/progress/IncrementalManager.h"
#include "game/shop/UIUpgradeButton.h"

namespace hh {
namespace {

class UpgradeButtonTest : public BetweenLevelsTest {
protected:
    static int Cost(UpgradeType type) { return IncrementalManager::Instance().GetNextUpgradeCostFor(type); }
    static int KickLevel() { return Save().GetGameUpgradesData().KickForceLevel; }
    static int Streak() { return Settings::GetInt(UIUpgradeButton::kStreakKey); }
};

TEST_F(UpgradeButtonTest, APurchaseTakesItsPriceAndGreysWhatIsNowTooDear) {
    publisher.adsFill = false;
    Boot();
    const int cost = Cost(UpgradeType::KickForce);
    // One coin less than the speed upgrade costs: if both prices were 50, the player would start
    // with 99, pay 50 and keep 49, which is just too little.
    const int left = Cost(UpgradeType::Speed) - 1;
    SetCoins(cost + left);
    GoToLevel(2);
    Await("SpeedUpgrade");
    EXPECT_EQ(TextOf("Price"), std::to_string(cost));

    Press("KickForceUpgrade");
    EXPECT_EQ(Coins(), left);
    EXPECT_EQ(KickLevel(), 2);
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(TextOf("Worth"), "Lv. 2");
    EXPECT_EQ(TextOf("Price"), std::to_string(Cost(UpgradeType::KickForce)));

    Tap(*FindActive("SpeedUpgrade"));  // before it has caught up
    RunFor(0.3);
    EXPECT_FALSE(CanPress("SpeedUpgrade"));
    Tap(*FindActive("SpeedUpgrade"));
    EXPECT_EQ(Coins(), left);
    EXPECT_FALSE(Game().IsGameInProgress());
}

TEST_F(UpgradeButtonTest, WithoutCoinsOnlyAVideoWatchedToItsEndGivesTheLevel) {
    Boot();
    SetCoins(7);
    GoToLevel(2);
    // A streak above zero makes the reset at the end visible.
    Settings::SetInt(UIUpgradeButton::kStreakKey, 3);
    Press("KickForceUpgrade");
    // Refusing the offer and skipping the video are both tried first, and neither may raise the
    // level.
    Press("No");
    Press("KickForceUpgrade");
    Press("Yes");
    SkipVideo();
    RunFor(1);
    EXPECT_EQ(KickLevel(), 1);

    Press("KickForceUpgrade");
    EXPECT_TRUE(FindActive("VideoPrice"));
    Press("Yes");
    WatchVideo();
    RunFor(1);
    EXPECT_EQ(KickLevel(), 2);
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Streak(), 0);
}

TEST_F(UpgradeButtonTest, TheCohortDecidesWhichUpgradesAreSold) {
    for (const auto& [cohort, offline, multiplier] :
         {std::tuple("", false, true), std::tuple("IncrementalOfflineEarnings", true, true),
          std::tuple("MultiplierWall", false, false)}) {
        // The cohort must be set before the boot, so each round boots again.
        publisher.cohort = cohort;
        Boot();
        EXPECT_EQ(FindActive("OfflineUpgrade") != nullptr, offline) << cohort;
        EXPECT_EQ(FindActive("MaxScoreUpgrade") != nullptr, multiplier) << cohort;
    }
}

}  // namespace
}  // namespace hh
