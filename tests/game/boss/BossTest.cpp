/*
 * Plays boss levels on a real runway and checks the chase, the hover at the finish, the fall or
 * escape, the lanes of tiles and the effect of a revive. The fixture swaps in its own boss tuning,
 * loads the boss level and counts the boss's fall and escape events. Most fights follow one order:
 * StartChase, CountAsThrown, Hover, then a kick and a Touch. Raising the game's events by hand
 * lets a test reach a late stage without playing the level up to it.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/DataNode.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/base/ObjectPool.h"
#include "game/boss/BossController.h"
#include "game/boss/BossLaneGenerator.h"
#include "game/boss/BossManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/FinishBlock.h"
#include "support/RunwayTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Has to equal the level of the first entry in kTuning, whose distance and chest multiplier the
// tests rely on.
constexpr int kBossLevel = 9;

/// A boss that throws nothing by itself, so that a character which never steers reaches the finish.
constexpr std::string_view kTuning = R"({"yOffset": 4.5, "distance": 32, "bosses": [
    {"level": 9, "material": "Materials/Boss/Rascal", "outfit": 0, "chestMultiplier": 4, "generationDistance": 1e6,
     "maxRowCount": 4, "minColumnCount": 2, "heightDifficultyValue": 0.5, "forceDifficultyValue": 0.7},
    {"level": 20, "material": "Materials/Boss/King", "outfit": 2, "chestMultiplier": 6, "generationDistance": 1e6,
     "maxRowCount": 4, "minColumnCount": 2, "heightDifficultyValue": 0.5, "forceDifficultyValue": 0.7}]})";

class BossTest : public RunwayTest {
protected:
    void SetUp() override {
        OverrideAsset("Tuning/Bosses.json", kTuning);
        publisher.adsFill = false;
        Boot();
        GoToLevel(kBossLevel);
        BossController::EventOnFallComplete.Subscribe(&listener, [this](const Vec3&) { ++falls; });
        BossController::EventOnEscapeComplete.Subscribe(&listener, [this] { ++escapes; });
    }

    static BossController& Boss() { return *Ref<BossController>(BossManager::Instance().CurrentBoss()); }
    // Positive while the boss is ahead of the character along z.
    static float Lead() { return Boss().Object().Position().z - Player().Object().Position().z; }
    static SceneObject& FirstPlatform() { return *EnvironmentGenerator::Instance().QueuedPlatforms().front(); }

    // Waits for the boss's entrance to end before starting, and puts the menu back in the pool by
    // hand. A failed wait returns from this helper alone, so the calling test carries on.
    void StartChase() {
        ASSERT_TRUE(RunUntil([] { return !Game().IsBossEntering(); }, 2));
        ObjectPool::Instance().ReturnItemToPool(FindActive("UI_MainMenu"));
        Start();
    }

    // Raises the event that reports a generated tile without laying one, so the boss's count grows
    // while the track stays clear.
    static void CountAsThrown(int tiles) {
        for (int i = 0; i < tiles; ++i) BossLaneGenerator::EventOnColorTileGenerated.Raise(ColorBlockHeight::Default);
    }

    /// Sends it to hover at the end of the platform that it is on, and returns how high.
    float Hover() {
        FinishBlock::onBossFinishLineCrossed.Raise();
        RunFor(0.6);
        return Boss().Object().Position().y;
    }

    // Lays a block, moves it onto the boss and gives physics three frames to notice the contact.
    // The block goes back to the pool so that it cannot touch the boss again later.
    void Touch() {
        ColorBlock& piece = LayAhead(0);
        piece.Object().SetPosition(Boss().Object().Position() + kUp);
        Step(3);
        ObjectPool::Instance().ReturnItemToPool(&piece.Object());
    }

    int falls = 0;
    int escapes = 0;
};

// One way to end a fight: the height of the stack brought to the finish, whether the player taps
// during the kick, and the expected outcome.
struct Kick {
    std::string name;
    int stackHeight;
    bool tapsFast;
    bool wins;
};

class BossFightTest : public BossTest, public testing::WithParamInterface<Kick> {};

TEST_P(BossFightTest, EndsInTheChestOrInARestart) {
    StartChase();
    CountAsThrown(120);
    if (GetParam().stackHeight > 0) Collect(GetParam().stackHeight, ColorBlockHeight::Large);
    ASSERT_TRUE(RunUntil([] { return Game().IsEndGame(); }, 90));
    // Read before the kick, so that the chest's effect on the score can be told apart from what
    // the run earned.
    const int score = ScoringSystem::Instance().SessionScore();
    ASSERT_TRUE(RunUntil(
        [this] {
            // The condition doubles as the player: each time it is checked it taps once, until the
            // boss has fallen or escaped.
            if (GetParam().tapsFast) Game().EndGameTap();
            return falls + escapes > 0;
        },
        25));
    RunFor(4);

    // The time left to run after the first outcome would reveal a second one, so these counts also
    // show that a fight ends just once.
    EXPECT_EQ(falls, GetParam().wins ? 1 : 0);
    EXPECT_EQ(escapes, GetParam().wins ? 0 : 1);
    if (GetParam().wins) {
        // 4 is the chestMultiplier of the level 9 entry.
        EXPECT_EQ(ScoringSystem::Instance().SessionScore(), score * 4);
        EXPECT_FALSE(FindActive("Boss"));
        EXPECT_TRUE(RunUntil([] { return FindActive("UI_BossDefeat"); }));
        return;
    }
    ASSERT_TRUE(FindActive("RestartButton"));
    Tap(*FindActive("RestartButton"));
    AwaitMainScene();
    // Losing keeps the level, and the restarted chase must open at the tuned distance of 32 again.
    EXPECT_EQ(Game().PlayerLevel(), kBossLevel);
    StartChase();
    EXPECT_NEAR(Lead(), 32, 4);
}

// It hovers for a stack of 12.
INSTANTIATE_TEST_SUITE_P(Kicks, BossFightTest,
                         testing::Values(Kick{"Good", 16, true, true}, Kick{"Weak", 16, false, false},
                                         Kick{"ShortStack", 4, true, false}, Kick{"NoStack", 0, true, false}),
                         [](const auto& info) { return info.param.name; });

// The cases fit 0.075 a tile with a floor of 1: 20 tiles give 1.5 and 40 give 3, while 10 would
// give 0.75 and are raised to 1. In the last case the 100 tiles thrown before the revive must not
// count, or the boss would hover far above 3.
TEST_F(BossTest, HoversByTheTilesThrownSinceTheLastRevive) {
    for (const auto& [before, after, height] : {std::tuple(0, 20, 1.5f), {0, 10, 1}, {0, 0, 1}, {100, 40, 3}}) {
        GoToLevel(kBossLevel);
        StartChase();
        CountAsThrown(before);
        if (before > 0)
            PlayerController::EventOnPlayerRevive.Raise(EnvironmentGenerator::Instance().InitialSpline(), {150, 9, 0});
        CountAsThrown(after);
        EXPECT_NEAR(Hover(), height, 1e-3) << after;
    }
}

TEST_F(BossTest, FallsOnceAndOnlyAtTheFinishWithASplashEveryTime) {
    for (const int fight : {1, 2}) {
        StartChase();
        // Holding the character still keeps it from reaching the finish, which leaves the fight to
        // the events raised below.
        Player().SetZMove(0);
        Touch();
        RunFor(1.5);
        // A touch during the chase must not bring the boss down. The counter runs on over both
        // fights, so it stands at 0 in the first and 1 in the second.
        EXPECT_EQ(falls, fight - 1);

        CountAsThrown(80);
        Hover();
        PlayerController::onStackKicked.Raise(0);
        Touch();
        // The second touch comes while the boss is already falling and must not count as another
        // fall.
        Touch();
        // Looking for the splash in the second fight too shows that it works again after the level
        // has been reloaded.
        EXPECT_TRUE(RunUntil([] { return FindActive("WaterSurfaceSplashSmall"); }, 1.5)) << fight;
        RunFor(5);
        EXPECT_EQ(falls, fight);
        EXPECT_EQ(escapes, 0);
        GoToLevel(kBossLevel);
    }
}

TEST_F(BossTest, EscapesFromAStackThatNeverSettlesAndThenCannotFall) {
    StartChase();
    const auto pieces = Collect(3, ColorBlockHeight::Large);
    Player().SetZMove(0);
    Hover();
    // With no force from the kick itself, the velocities set below decide how the pieces move.
    Player().AddForceToStack(0);
    for (ColorBlock* piece : pieces) {
        auto& body = piece->Object().Require<RigidBody>();
        // Without gravity the pieces keep rising, so the stack does not come to rest and the boss
        // cannot wait for that to decide the fight.
        body.SetGravity(false);
        body.SetVelocity(kUp * 10.0f);
    }
    PlayerController::onStackKicked.Raise(3);
    // Makes the waits below pass at normal game speed.
    Time::SetScale(1);

    RunFor(8.2);
    EXPECT_EQ(escapes, 0);
    // Touched after 8.2 seconds, before the escape is complete, the boss must still escape: by
    // then the outcome is settled and contact no longer matters.
    Touch();
    RunFor(3);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(falls, 0);
}

TEST_F(BossTest, StopsWithTheCharacterAndIsAheadOfItAfterARevive) {
    StartChase();
    ASSERT_TRUE(RunUntil([] { return Player().Object().Position().z > 48; }));
    LayAhead(5, WrongColor());
    ASSERT_TRUE(RunUntil([] { return !Player().CanMove(); }));
    const float lead = Lead();
    RunFor(0.3);
    // Exact equality is meant: if either of the two crept on after the stop, the gap would change.
    EXPECT_EQ(Lead(), lead);

    Game().SetReviveSplinePercent(0.9);
    Revive();
    RunFor(0.5);
    EXPECT_NEAR(Lead(), 32, 3);
}

// The revive takes the boss out of its hover, so the touch that would otherwise fell it does
// nothing. Crossing the finish again makes it hover by the tiles thrown since, and 40 give 3.
TEST_F(BossTest, CalledBackFromTheFinishByAReviveCannotFallUntilItHoversAgain) {
    StartChase();
    Player().SetZMove(0);
    Hover();
    PlayerController::EventOnPlayerRevive.Raise(EnvironmentGenerator::Instance().InitialSpline(), {150, 9, 0});
    Touch();
    RunFor(1.5);
    EXPECT_EQ(falls, 0);

    CountAsThrown(40);
    EXPECT_NEAR(Hover(), 3, 1e-3);
}

TEST_F(BossTest, TakesTheColourOfAGate) {
    StartChase();
    auto& gate = ObjectPool::Instance().Take<ColorChanger>(Tags::kColorChanger, "ColorChanger");
    gate.Init(WrongColor(), 1);
    // Multiplying by (1, 0, 1) drops the boss's height, which puts the gate on the ground six
    // units ahead, where the boss passes it within the 0.3 seconds.
    gate.Object().SetPosition(Boss().Object().Position() * Vec3(1, 0, 1) + kForward * 6.0f);
    RunFor(0.3);
    EXPECT_EQ(Boss().CurrentColor(), WrongColor());
}

TEST_F(BossTest, IgnoresTheGameFromThePool) {
    // Taken before the change to level 8, so that the same boss can still be watched once it is
    // shelved.
    const Ref<BossController> boss = Boss();
    GoToLevel(kBossLevel - 1);
    const Vec3 shelved = boss->Object().Position();
    StartChase();
    FinishBlock::onBossFinishLineCrossed.Raise();
    RunFor(1);
    EXPECT_EQ(boss->Object().Position(), shelved);
}

TEST_F(BossTest, ThrowsLanesOfDifferentColoursOneOfThemItsOwn) {
    auto& lanes = FirstPlatform().Require<BossLaneGenerator>();
    int counted = 0;
    BossLaneGenerator::EventOnColorTileGenerated.Subscribe(&listener, [&](ColorBlockHeight) { ++counted; });

    // The share passed in narrows the range of 3 to 4 rows: 0.75 leaves just 3, while 0.35 allows
    // both.
    for (const auto& [percent, expected] : {std::pair(0.75f, std::set{3}), {0.35f, std::set{3, 4}}}) {
        std::set<int> lengths;
        // Repeating gives the random length a chance to show each value it may take.
        for (int round = 0; round < 8; ++round) {
            counted = 0;
            lanes.GenerateLanes(percent, BlockColor::Color2, {0, 5, 20}, {3, 4});
            RunFor(0.7);
            std::map<BlockColor, std::set<int>> columns;
            for (const ColorBlock* tile : FirstPlatform().GetAllInChildren<ColorBlock>()) {
                // Positions are rounded to hundredths so that tiles of one lane fall on the same
                // whole number, as -4.25 becomes -425.
                columns[tile->GetActiveColor()].insert(RoundToInt(tile->Object().Position().x * 100));
                EXPECT_NEAR(tile->Object().Position().y, 0.1f, 1e-3);
                // Rows lie 3 apart counted from the start at z = 20, so 20, 23 and 26 all leave a
                // remainder near 0.
                EXPECT_NEAR(std::remainder(tile->Object().Position().z - 20, 3), 0, 0.05);
            }
            // A multiset keeps duplicates, so a lane holding two colours would list its x twice
            // and fail the match.
            std::multiset<int> taken;
            for (const auto& [color, xs] : columns) taken.insert(xs.begin(), xs.end());
            EXPECT_THAT(taken, ElementsAre(-425, 0, 425));
            EXPECT_TRUE(columns.contains(BlockColor::Color2));
            // The event is raised once per row across the three lanes, which makes `counted` the
            // length of a lane.
            EXPECT_EQ(std::ssize(FirstPlatform().GetAllInChildren<ColorBlock>()), 3 * counted);
            lengths.insert(counted);
            lanes.RemoveStacks();
        }
        EXPECT_EQ(lengths, expected) << percent;
    }
}

TEST_F(BossTest, AReviveClearsOnlyTheLanesNearby) {
    SceneObject& far = *EnvironmentGenerator::Instance().QueuedPlatforms().at(3);
    for (SceneObject* platform : {&FirstPlatform(), &far}) {
        platform->Require<BossLaneGenerator>().GenerateLanes(0.5f, BlockColor::Color1,
                                                             platform->Position() + Vec3(0, 5, 30), {2, 4});
    }
    PlayerController::EventOnPlayerRevive.Raise(EnvironmentGenerator::Instance().InitialSpline(), {150, 1, 0});
    EXPECT_FALSE(FirstPlatform().GetInChildren<ColorBlock>());
    EXPECT_TRUE(far.GetInChildren<ColorBlock>());
}

// From the character, (100, 0, 100) is 141.4 away in a straight line and (108, 0, 108) is 152.7,
// so the reach must lie between the two.
TEST_F(BossTest, AReviveMeasuresItsReachInAStraightLine) {
    // Both lie further than the reach along x and z added together, and only the second beyond it in a line.
    for (const auto& [offset, cleared] : {std::pair(Vec3(100, 0, 100), true), {Vec3(108, 0, 108), false}}) {
        auto& lanes = FirstPlatform().Require<BossLaneGenerator>();
        lanes.GenerateLanes(0.5f, BlockColor::Color1, FirstPlatform().Position() + Vec3(0, 5, 30), {2, 4});
        FirstPlatform().SetPosition(Player().Object().Position() + offset);
        PlayerController::EventOnPlayerRevive.Raise(EnvironmentGenerator::Instance().InitialSpline(), {150, 1, 0});
        EXPECT_EQ(FirstPlatform().GetInChildren<ColorBlock>() == nullptr, cleared) << offset.x;
        // The platform out of reach keeps its tiles, so they are removed by hand.
        lanes.RemoveStacks();
    }
}

// Four lanes leave none in the middle: they sit half a pitch and one and a half pitches to either
// side, inner pair first. Dividing by the pitch keeps the expected numbers independent of the
// column distance.
TEST(BossCellTest, FourLanesLieEvenlyAboutTheMiddle) {
    std::vector<BossCell> cells;
    BossLaneGenerator::FillBossCells(cells, 2, 4);
    std::vector<float> pitches;
    for (const BossCell& cell : cells)
        pitches.push_back(cell.XOffset / (2 + EnvironmentGenerator::GetColumnDistance(4)));
    EXPECT_THAT(pitches, ElementsAre(FloatNear(0.5f, 1e-5f), FloatNear(-0.5f, 1e-5f), FloatNear(1.5f, 1e-5f),
                                     FloatNear(-1.5f, 1e-5f)));
}

using BossDatasTest = EngineTest;

// The entry with the highest level not above the one asked for applies, so 19 still gets the boss
// of 9. Level 1 lies below both entries and gets the first.
TEST_F(BossDatasTest, EveryLevelHasABoss) {
    const BossDatas datas = BossDatas::Read(DataNode::Parse(kTuning, "Bosses.json"));
    for (const auto& [level, entry] : {std::pair(1, 9), {9, 9}, {19, 9}, {20, 20}, {500, 20}}) {
        EXPECT_EQ(datas.GetBossDataByLevel(level).level, entry) << level;
    }
}

}  // namespace
}  // namespace hh
