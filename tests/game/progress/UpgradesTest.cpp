/*
 * Covers the formulas behind upgrades, buying them, and the reward for time spent away. The data
 * tests work on hand-built values with no manager running. UpgradesTest runs the progress
 * managers, and OfflineEarningsTest boots the whole game, because the absence has to span a quit
 * and a new start.
 */
#include "engine/storage/Settings.h"
#include "game/base/CurrentGame.h"
#include "game/progress/ProgressTest.h"
#include "game/ui/UICoinsPanel.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

IncrementalManager& Upgrades() { return IncrementalManager::Instance(); }

TEST(UpgradeDataTest, PricesFollowTheirBandsAndSaturate) {
    // The bands may be listed in any order. The cost of a level decides the factor for the next:
    // 100 sits on the last boundary, takes 0.3 and gives 130. Once a band at 200 exists, 100 is an
    // inner boundary and takes 0.5, giving 150, which then lies inside the 0.3 band and gives 195.
    UpgradeCostData costs{100, {{100, 0.3f}, {0, 0.5f}}};
    EXPECT_EQ(costs.GetNextLevelUpgradeCost(1), 100);
    EXPECT_EQ(costs.GetNextLevelUpgradeCost(2), 130) << "the last boundary belongs to the band above";

    costs.m_UpgradeCostMultipliers.push_back({200, 0.2f});
    EXPECT_EQ(costs.GetNextLevelUpgradeCost(2), 150) << "an inner boundary belongs to the band below";
    EXPECT_EQ(costs.GetNextLevelUpgradeCost(3), 195);
    EXPECT_EQ(costs.GetUpgradeCostMultiplier(-1), 0.5f);
    EXPECT_EQ(costs.GetNextLevelUpgradeCost(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(UpgradeDataTest, LaterLevelsCountForMore) {
    KickForceData kick;
    kick.baseValue = 10;
    kick.incrementValue = 2;
    kick.levelFactorIncrement = 1;
    // The weight of a level starts at 1 and grows by levelFactorIncrement after every step levels.
    // Over five levels, step 2 adds 1, 1, 2, 2 and 3, so 10 + 2 * 9 = 28. Step 0 keeps the weight
    // at 1, and -1 raises it at each level.
    for (const auto& [step, sum] : {std::pair(0, 5), std::pair(2, 1 + 1 + 2 + 2 + 3), std::pair(-1, 15)}) {
        kick.step = step;
        EXPECT_EQ(kick.GetCurrentKickForce(5), 10 + 2 * sum) << step;
    }
    EXPECT_EQ(kick.GetCurrentKickForce(0), 10);
}

TEST(UpgradeDataTest, EveryHundredTilesAddTheCurvesEnd) {
    MultiplierDetailsData data;
    data.m_CurveValue = {{0, 1}, {1, 11}};
    // The curve is read at (n - 1) / 100 for the nth tile of a hundred. 250 tiles are two full
    // hundreds, worth 11 each, plus the 50th tile at 0.49, worth 5.9, which makes 27.9.
    for (const auto& [tiles, best] : {std::pair(1, 1.0f), std::pair(101, 12.0f), std::pair(250, 27.9f)}) {
        EXPECT_EQ(data.GetScoreMultDetails(tiles).totalMults, tiles);
        EXPECT_FLOAT_EQ(data.GetScoreMultDetails(tiles).maxMult, best);
    }
}

using UpgradesTest = ProgressTest;

TEST_F(UpgradesTest, BossAndBonusLevelsOverrideWhatWasBought) {
    Start();
    GameUpgradesData& levels = Saves().GetGameUpgradesData();
    const KickForceData& kick = Upgrades().GetKickForceDataAsset();
    const float topSpeed = Upgrades().GetSpeedDataAsset().maxSpeed;
    levels.KickForceLevel = 20;
    EXPECT_EQ(Upgrades().GetKickForceData(), kick.GetCurrentKickForce(20));
    EXPECT_FLOAT_EQ(Upgrades().GetIncrementalSpeed(), Upgrades().GetBaseSpeed());

    // The kick now counts as level 3 instead of the 20 bought, and the speed jumps to its maximum
    // although its level is still 1. CounterVersion below lifts the override for speed, which then
    // follows its own level again, up to maxSpeed.
    CurrentGame->isBossLevel = CurrentGame->isBonusLevel = true;
    EXPECT_EQ(Upgrades().GetKickForceData(), kick.GetCurrentKickForce(3));
    EXPECT_EQ(Upgrades().GetIncrementalSpeed(), topSpeed);

    ABTestManager::Instance().CounterVersion = true;
    EXPECT_FLOAT_EQ(Upgrades().GetIncrementalSpeed(), Upgrades().GetBaseSpeed());
    levels.SetSpeedLevel(80);
    EXPECT_FLOAT_EQ(Upgrades().GetIncrementalSpeed(), Upgrades().GetSpeedDataAsset().maxSpeed);
}

TEST_F(UpgradesTest, BuyingTakesThePriceAndARefusalChangesNothing) {
    Start();
    const Owner listener;
    int announced = 0;
    int speedChanges = 0;
    std::vector<bool> results;
    IncrementalManager::onUpgradeType.Subscribe(&listener, [&](UpgradeType) { ++announced; });
    GameUpgradesData::EventOnSpeedChange.Subscribe(&listener, [&] { ++speedChanges; });
    const auto buy = [&](bool free) {
        Upgrades().UpgradeFor(UpgradeType::Speed, free, [&](bool ok) { results.push_back(ok); });
    };
    // Enough for one purchase with 7 left over, so the second attempt is refused and the third
    // succeeds because it is free.
    VirtualStorage::SetItemBalance("Coins", Upgrades().GetNextUpgradeCostFor(UpgradeType::Speed) + 7, true);

    buy(false);
    buy(false);
    buy(true);

    EXPECT_THAT(results, ElementsAre(true, false, true));
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Stored().gameUpgradesData->SpeedLevel(), 3);
    EXPECT_EQ(Upgrades().GetUpgradeTextFor(UpgradeType::Speed), "Lv. 3");
    // onUpgradeType is raised for the refused attempt as well, so a listener cannot take it as
    // proof of a purchase; EventOnSpeedChange follows the two real changes.
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(speedChanges, 2);
    EXPECT_EQ(Settings::GetInt("FirstUpgrade"), 1);
    EXPECT_THROW(Upgrades().GetUpgradeDataByType(static_cast<UpgradeType>(4)), std::out_of_range);
}

TEST_F(UpgradesTest, AnUnsetStampFromAnotherTimeZoneIsStillUnset) {
    SaveData data{.gameUpgradesData = GameUpgradesData()};
    // Conversion to UTC shifts the default value by eight hours, so comparing it with DateTime()
    // alone would take it for a real stamp.
    data.gameUpgradesData->LastOfflineStamp = DateTime().ToUtc(-8h);
    StartFrom(data);
    EXPECT_FALSE(Saves().GetGameUpgradesData().HasOfflineStamp());
}

class OfflineEarningsTest : public FlowTest {
protected:
    /// Plays for a moment, quits, and starts the game again that much later.
    void ComeBackAfter(std::chrono::seconds absence) {
        publisher.cohort = "IncrementalOfflineEarnings";
        Boot();
        // The absence is added to the clock of the run that is still going, so this has to be read
        // before the second Boot replaces the host.
        hostOptions.startTime = host->WallClock() + absence;
        Boot();
    }

    static bool HasStamp() { return GameDataManager::Instance().GetGameUpgradesData().HasOfflineStamp(); }
};

TEST_F(OfflineEarningsTest, AShortAbsencePaysNothing) {
    ComeBackAfter(100s);
    EXPECT_EQ(FindActive("UI_OfflineRewardMenu"), nullptr);
    EXPECT_FALSE(HasStamp());
}

TEST_F(OfflineEarningsTest, ALongAbsencePaysTheCappedRewardOnceEvenIfItIsLeftWaiting) {
    ComeBackAfter(1000h);
    ASSERT_NE(FindActive("UI_OfflineRewardMenu"), nullptr);
    const std::int64_t before = Coins();
    // Quits with the reward still unclaimed; the menu has to come back, and the coins are paid
    // once, on the claim.
    Boot();
    Press("ClaimButton");
    RunFor(1);
    EXPECT_FALSE(HasStamp());
    Boot();
    EXPECT_EQ(FindActive("UI_OfflineRewardMenu"), nullptr);

    const OfflineEarningsData& offline = Upgrades().GetOfflineEarningsDataAsset();
    // At level 1 the hourly rate is the base plus one increment, times 1.2 and cut to a whole
    // number. The maximum time is in seconds, hence the division by 3600, and it limits the pay
    // however long the absence was.
    const int perHour = static_cast<int>(1.2f * (offline.baseValue + offline.incrementValue));
    EXPECT_EQ(Coins() - before, perHour * offline.m_MaxOfflineRewardsTime / 3600);
}

}  // namespace
}  // namespace hh
