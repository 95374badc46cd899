/*
 * Covers power-ups from the chance of one appearing to its end. The chance and the roll are
 * checked on the manager and its data, the rest on a running character that picks items up. The
 * fixture records each status event in order, and the tests compare that list to prove that an
 * effect starts and ends once.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "game/base/CurrentGame.h"
#include "game/base/Tags.h"
#include "game/runner/PowerUp.h"
#include "game/runner/PowerUpsManager.h"
#include "support/RunwayTest.h"

namespace hh {
namespace {

using enum PowerUpType;
using testing::ElementsAre;
using Status = std::pair<PowerUpType, bool>;

class PowerUpsTest : public RunwayTest {
protected:
    void SetUp() override {
        Prepare("PowerUps");
        PowerUpsManager::onPowerUpStatus.Subscribe(
            &listener, [this](const PowerUpData& data, bool active) { heard.emplace_back(data.type, active); });
    }

    static PowerUpsManager& Manager() { return PowerUpsManager::Instance(); }

    static PowerUpData Shipped(PowerUpType type) {
        // Power-ups come by a random roll that may give null, so it repeats until the wanted type
        // turns up. The result is a copy, and a type that fails to come in 1000 rolls stops the
        // test with an exception.
        for (int roll = 0; roll < 1000; ++roll) {
            const PowerUpData* data = Manager().GetPowerUpData(PlatformType::Normal);
            if (data && data->type == type) return *data;
        }
        throw std::logic_error("That power-up never comes");
    }

    /// Lays it ahead, that far to the side, and runs until the character has taken it.
    void Take(PowerUpType type, float sideways = 0) {
        const PowerUpData data = Shipped(type);
        SceneObject& item = data.itemTemplate.Take();
        // The item lies 15 ahead; with a sideways offset it is reached only if something draws it
        // in.
        item.SetPosition(Player().Object().Position() + Vec3(sideways, 0, 15));
        item.Require<PowerUp>().Init(data);
        ASSERT_TRUE(RunUntil([&] { return !item.IsActiveSelf(); }, 1));
    }

    std::vector<Status> heard;
};

TEST_F(PowerUpsTest, TheChanceOfOneFollowsTheLevelAndThePlatformsSinceTheLast) {
    struct Case {
        int level, last, platform;
        PlatformType type;
        int percent;
    };
    using enum PlatformType;
    constexpr int kRolls = 4000;
    // With the last one on platform 3, platform 4 has no chance; with it on 2, platform 5 has 25
    // percent and platform 10 has 37.
    for (const Case& c : {Case{2, 0, 4, Normal, 0},
                          {10, 0, 1, Normal, 0},
                          {10, 3, 4, Normal, 0},
                          {3, 0, 3, Normal, 15},
                          {5, 0, 3, Obstacle, 24},
                          {10, 2, 5, Normal, 25},
                          {10, 2, 10, Normal, 37},
                          {10, 0, 15, Normal, 55}}) {
        CurrentGame->level = c.level;
        int shown = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            // Clears what the previous roll left. The loop then asks at c.last until a power-up is
            // shown, so that platform counts as the last; 0 means there was none yet.
            Manager().ResetParams();
            while (c.last > 0 && !Manager().CanShowPowerUp(c.last, Normal)) continue;
            shown += Manager().CanShowPowerUp(c.platform, c.type) ? 1 : 0;
        }
        // An impossible case must give exactly 0. The others may be off by 2 points, as 4000 rolls
        // scatter by about 0.8 near 55 percent.
        EXPECT_NEAR(100.0 * shown / kRolls, c.percent, c.percent == 0 ? 0 : 2) << c.level << ", " << c.platform;
    }
}

TEST_F(PowerUpsTest, TheRollWalksTheChancesAndMayReachNone) {
    const PowerUpGroupData group{.powerups = {{{.type = Magnet}, 50}, {{.type = Shield}, 30}}};
    for (int i = 0; i < 500; ++i) {
        // Rolls on a copy of the shared generator, which shows the next number without using it
        // up. Rolls up to 50 give the first entry, 51 to 80 the second and higher ones none.
        const int roll = Random(Random::Shared()).Range(0, 101);
        const PowerUpData* expected = roll > 80 ? nullptr : &group.powerups[roll > 50 ? 1 : 0].powerUpData;
        ASSERT_EQ(group.GetRandomPowerUpData(), expected) << roll;
    }

    PowerUpCollectionData empty;
    for (int type = 0; type <= static_cast<int>(PlatformType::RiskReward); ++type)
        empty.powerUpGroups.push_back({static_cast<PlatformType>(type)});
    GoToLevel(12);
    // Level 12 must have power-ups with the normal data, or finding none after loading the empty
    // groups would prove nothing.
    ASSERT_FALSE(Scenes::FindAll<PowerUp>().empty());
    Manager().LoadData(empty);
    GoToLevel(12);
    EXPECT_TRUE(Scenes::FindAll<PowerUp>().empty());
}

TEST_F(PowerUpsTest, EachIsWornAndShownUntilItsTimeIsUp) {
    Start();
    for (const PowerUpType type : {Magnet, X2, SizeUp, Shield}) {
        const PowerUpData data = Shipped(type);
        Take(type);
        RunFor(data.duration - 0.3);
        EXPECT_TRUE(FindActive(data.fxTemplate.name)) << data.fxTemplate.name;
        EXPECT_TRUE(FindActive("UI_PowerUp"));
        // That is 0.9 seconds past the duration, which leaves the effect and its display time to
        // go away.
        RunFor(1.2);
        EXPECT_FALSE(FindActive(data.fxTemplate.name));
        EXPECT_FALSE(FindActive("UI_PowerUp"));
    }
}

TEST_F(PowerUpsTest, AMagnetDrawsInASecondWhichOnlyProlongsIt) {
    Start();
    Take(Magnet);
    RunFor(3);
    Take(Magnet, 8);
    // Counted from the first magnet its time is long over, yet no end has been heard: the second
    // one restarted the clock without a new start event.
    RunFor(Shipped(Magnet).duration - 0.2);
    EXPECT_THAT(heard, ElementsAre(Status(Magnet, true)));
    RunFor(0.4);
    EXPECT_THAT(heard, ElementsAre(Status(Magnet, true), Status(Magnet, false)));
}

TEST_F(PowerUpsTest, ALevelLoadOrACrashEndsEachExactlyOnce) {
    Start();
    Take(Magnet);
    Take(X2);
    BarAhead(8, GetTagFor(GameTags::Obstacle));
    // The two starts are dropped, so that the list holds nothing but the endings.
    heard.clear();
    RunFor(0.5);
    EXPECT_THAT(heard, ElementsAre(Status(Magnet, false), Status(X2, false)));

    for (const PowerUpType type : {Shield, Magnet}) PowerUp::onPowerUpTaken.Raise(Shipped(type));
    heard.clear();
    GoToLevel(2);
    EXPECT_FALSE(Manager().IsRunning(Shield));
    // Long enough for timers that outlived the level load to run out and report a second end.
    RunFor(10);
    EXPECT_THAT(heard, ElementsAre(Status(Shield, false), Status(Magnet, false)));
}

}  // namespace
}  // namespace hh
