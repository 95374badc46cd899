/*
 * Generates whole tracks and checks their order, their joints and their return to the pool. The
 * helpers read the generator's queue and push it along: `NextPlatform` retires the nearest
 * platform and asks for another, and `WholeTrack` repeats this until a finish turns up. The walk
 * tests instead let the character follow the splines through the running game. They share the
 * generator, the pool and the current game as singletons, so a level has to be loaded before its
 * track is read, and reading it to the end uses it up.
 */
#include <map>
#include <ranges>

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/finish/Chunk.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/ColorChanger.h"
#include "game/track/ColorLaneGenerator.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/FinishBlock.h"
#include "game/track/PlatformV2.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineHelper.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

EnvironmentGenerator& Generator() { return EnvironmentGenerator::Instance(); }

/// The type and the row count of each queued platform.
std::vector<std::pair<PlatformType, int>> Opening() {
    std::vector<std::pair<PlatformType, int>> opening;
    for (const Ref<SceneObject>& platform : Generator().QueuedPlatforms()) {
        // Some platforms have no lanes, and they are recorded with 0 rows.
        const auto* lanes = platform->GetInChildren<ColorLaneGenerator>();
        opening.emplace_back(platform->Require<PlatformV2>().GetPlatformType(),
                             lanes ? lanes->LaneDetails().rowCount : 0);
    }
    return opening;
}

const ColorLaneDetails& LanesOf(const SceneObject& platform) {
    // Call it only for a platform that has lanes, as the result is dereferenced without a check.
    return platform.GetInChildren<ColorLaneGenerator>()->LaneDetails();
}

/// Drops the nearest platform from the queue and returns the one that takes its place.
SceneObject* NextPlatform() {
    // The reference is taken before the queue lets go of the platform, and both calls below need
    // it. The queue must not be empty.
    SceneObject& passed = *Generator().QueuedPlatforms().front();
    ObjectPool::Instance().ReturnItemToPool(&passed);
    Generator().ReturnEnvBlock(passed);
    return Generator().DecideAndGenerateNextBlock();
}

/// The types of the level's platforms, without the finish.
std::vector<PlatformType> WholeTrack() {
    std::vector<PlatformType> types;
    // Starts with what is already queued, then adds what the generator places next. The queue is
    // at the finish afterwards, so a second call needs a fresh load.
    for (const auto& [type, rows] : Opening()) types.push_back(type);
    while (true) {
        const SceneObject* next = NextPlatform();
        // A boss level's special slots place nothing, and the step after one places the next platform.
        if (!next) next = Generator().DecideAndGenerateNextBlock();
        // The finish ends the loop before it is added.
        if (next->Get<FinishBlock>()) return types;
        types.push_back(next->Require<PlatformV2>().GetPlatformType());
    }
}

using EnvironmentGeneratorTest = GameTest;

TEST_F(EnvironmentGeneratorTest, TheFirstLevelIsPlainAndGrowsWithEveryThirdGate) {
    Boot();
    EXPECT_EQ(Generator().CurrentActiveColor(), BlockColor::Color1);
    EXPECT_EQ(Generator().GetCurrentColor(), Color::Hex(0xDE3854));
    const SceneObject& first = *Generator().QueuedPlatforms().front();
    EXPECT_EQ(Generator().InitialSpline(), first.Require<PlatformV2>().GetMainSpline());
    EXPECT_EQ(std::pair(LanesOf(first).rowCount, LanesOf(first).columnCount), std::pair(6, 1));
    EXPECT_THAT(Scenes::FindAll<PlatformV2>(), SizeIs(11)) << "ten ahead and one behind the start";

    std::vector<PlatformType> expected(16, PlatformType::Normal);
    expected[0] = PlatformType::Default;
    // The gates are counted from 1 and the vector from 0, so gate 5 lands in `expected[4]`. They
    // are 3 apart, the fixed interval of level 1.
    for (std::size_t gate : {5, 8, 11, 14}) expected[gate - 1] = PlatformType::ColorChanger;
    EXPECT_EQ(WholeTrack(), expected);
}

TEST_F(EnvironmentGeneratorTest, SpecialsAlternateAndADeceivingRunIsThreeLong) {
    Boot();
    GoToLevel(97);
    ASSERT_FALSE(CurrentGame->isBossLevel || CurrentGame->isBonusLevel);
    std::vector<PlatformType> types = WholeTrack();
    EXPECT_EQ(std::ranges::count(types, PlatformType::Deceiving), 3);

    // With the other kinds removed, obstacles must stand at even places and big blocks at odd
    // ones. At least three entries are needed to see the order return to an obstacle.
    std::erase_if(types, [](PlatformType t) { return t != PlatformType::Obstacle && t != PlatformType::BigBlock; });
    ASSERT_GE(types.size(), 3u);
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i], i % 2 == 0 ? PlatformType::Obstacle : PlatformType::BigBlock);
    }
}

TEST_F(EnvironmentGeneratorTest, ALevelOpensTheSameWayHoweverItWasLeft) {
    Boot();
    GoToLevel(37);
    const auto opening = Opening();
    ASSERT_THAT(opening, SizeIs(10));

    Generator().EndGame(true);
    GoToLevel(37);
    EXPECT_EQ(Opening(), opening);
    // More loads without an `EndGame` than there are colours to start with.
    for (int load = 0; load < 5; ++load) {
        // Moves the generator past its opening, so that the next load has changed state to clear.
        NextPlatform();
        GoToLevel(37);
        EXPECT_EQ(Opening(), opening) << load;
        // The path must start at the origin again, or repeated loads would shift the track.
        EXPECT_EQ(Generator().InitialSpline()->GetStartJoint().Position, Vec3());
    }
    GoToLevel(38);
    // Another level must open differently, or the checks above would also pass with an opening
    // that never changes.
    EXPECT_NE(Opening(), opening);
}

TEST_F(EnvironmentGeneratorTest, AFixedLevelFollowsItsMapAndLanesBuiltBehindAChosenGateAreNotWhite) {
    publisher.cohort = "FixedLevels";
    // The file is replaced before the boot so that the game loads this map. It lists 1 + 11 = 12
    // platforms, and `totalBlks` comes to one more.
    OverrideAsset("Levels/FixedLevels.xml", R"(<levels><level id="1">
        <p id="PlatformGate2" type="ColorChanger"/><p id="PlatformClassic" count="11"/></level></levels>)");
    Boot();
    EXPECT_EQ(CurrentGame->totalBlks, 13);
    const auto& queue = Generator().QueuedPlatforms();
    // A copy, because the comparison below comes after the queue has moved on and platforms have
    // gone back to the pool. The copied pointer also keeps the colour list alive.
    const ColorLaneDetails before = LanesOf(*queue[2]);
    EXPECT_TRUE(before.isWhite);

    const BlockColor chosen = before.otherColors->front();
    // Takes the colour that was not the main one, so the two have to trade places: `chosen`
    // becomes mandatory and the former main colour is the only wrong one left.
    ColorChanger::onChangeColor.Raise(chosen, before.sectionID);
    // This platform is built after the choice, so its lanes know their colour from the start and
    // need no white.
    const ColorLaneDetails& after = LanesOf(*NextPlatform());
    EXPECT_FALSE(after.isWhite);
    EXPECT_EQ(after.mandatoryBCol, chosen);
    EXPECT_THAT(*after.otherColors, ElementsAre(before.mandatoryBCol));
}

TEST_F(EnvironmentGeneratorTest, AMalformedLevelFileIsLoggedAndLevelsAreRandom) {
    publisher.cohort = "FixedLevels";
    for (const char* file : {"Levels/FixedLevels.xml", "Levels/Obstacles.xml"}) {
        OverrideAsset(file, "<levels><level>");
        Boot();
        // Exactly one error is expected, and it has to name the broken file. The game goes on with
        // a track as long as that of the plain first level.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
        EXPECT_THAT(WholeTrack(), SizeIs(16));
    }
}

class TrackContentTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(TrackContentTest, AfterAPlainFirstLevelEveryKindArrivesAFewAtATime) {
    constexpr int kLastLevel = 40;
    publisher.cohort = GetParam();
    Boot();
    std::map<PlatformType, int> arrivals;
    for (int level = 1; level <= kLastLevel; ++level) {
        GoToLevel(level);
        // `emplace` keeps an existing entry, and the levels run upwards, so a type stays with the
        // first level that showed it.
        for (PlatformType type : WholeTrack()) arrivals.emplace(type, level);
    }

    // Turns the map round, from type to first level into level to new types.
    std::map<int, std::vector<PlatformType>> arrived;
    for (const auto& [type, level] : arrivals) arrived[level].push_back(type);
    EXPECT_THAT(arrived[1], ElementsAre(PlatformType::Default, PlatformType::Normal, PlatformType::ColorChanger));
    EXPECT_GE(arrived.size(), 7u) << "levels that bring something new";
    for (const auto& [level, types] : arrived) EXPECT_LE(types.size(), 3u) << "level " << level;
    std::vector<PlatformType> producible;
    // Relies on the enum values running without gaps from 0 to `RiskReward`. A kind added behind
    // it would not be visited here.
    for (int value = 0; value <= static_cast<int>(PlatformType::RiskReward); ++value) {
        const auto type = static_cast<PlatformType>(value);
        // The finish closes every track, and nothing lays a HitStack.
        if (type == PlatformType::Finish || type == PlatformType::HitStack) continue;
        if (type != PlatformType::RiskReward || publisher.cohort == "RiskReward") producible.push_back(type);
    }
    // The keys of a map come sorted by enum value, the same order in which `producible` was
    // filled, so the two lists can be compared directly.
    const auto kinds = std::views::keys(arrivals);
    EXPECT_EQ(std::vector(kinds.begin(), kinds.end()), producible);
}

INSTANTIATE_TEST_SUITE_P(Cohorts, TrackContentTest, testing::Values("Default", "RiskReward"));

// One boot under a cohort and the levels then walked in this order, so later levels are built with
// a pool that earlier ones have used.
struct Walk {
    const char* cohort;
    std::vector<int> levels;
};

class TrackWalkTest : public GameTest, public testing::WithParamInterface<Walk> {
protected:
    /// Carries the character, which touches nothing, to the finish platform and checks each joint on the way.
    void WalkToTheFinish() {
        constexpr float kSpeed = 600;
        const PlayerController& player = *GameManager::Instance().LocalPlayerController();
        const auto colliders = player.Object().GetAllInChildren<Collider>();
        // Touching blocks or obstacles could change the run, so the colliders stay off until the
        // finish is checked.
        for (Collider* collider : colliders) collider->SetEnabled(false);
        SplineFollowerHelper& follower = *player.splineFollower;
        follower.StartFollow(kSpeed, false);

        const SplineHelper* spline = follower.CurrentSpline();
        SplineJoint end = spline->GetEndJoint();
        EXPECT_TRUE(RunUntil([&] {
            // Nothing is checked until the follower moves to another spline. Its start is then
            // compared with the stored end of the previous one, and only after that is `end`
            // replaced.
            if (follower.CurrentSpline() == spline) return false;
            spline = follower.CurrentSpline();
            const SceneObject& platform = spline->AttatchedPlatform()->GetGameObject();
            EXPECT_LT(glm::distance(spline->GetStartJoint().Position, end.Position), 0.01f) << platform.Name();
            end = spline->GetEndJoint();
            // Each platform has to end at height 0 and facing straight ahead, whatever curve or
            // slope it has, so that the next one can be joined on.
            EXPECT_NEAR(end.Position.y, 0, 0.01f) << platform.Name();
            EXPECT_NEAR((end.Rotation * kForward).z, 1, 1e-5f) << platform.Name();
            return platform.Get<FinishBlock>() != nullptr;
        }));
        follower.StopFollow();
        // The finish counts as one platform past the total: with 15 blocks the number is 16.
        EXPECT_EQ(CurrentGame->currPlatformNumber, CurrentGame->totalBlks + 1);

        // The chunks may appear some time after the character arrives, so the game runs on until
        // there is one.
        ASSERT_TRUE(RunUntil([] { return !Generator().MultiplierChunks().empty(); }));
        // On a boss level the pool comes before the tiles.
        const SceneObject& chunk = Generator().MultiplierChunks()[0]->Object();
        const Vec3 beyondFinish = CurrentGame->isBossLevel ? chunk.Parent()->Position() : chunk.Position();
        EXPECT_LT(glm::distance(beyondFinish, end.Position), 0.01f);
        // The same character may have more levels to walk, so its colliders are switched on again.
        for (Collider* collider : colliders) collider->SetEnabled(true);
    }

    static void ExpectIdleCopiesToHoldNothing() {
        for (const SceneObject* copy : ObjectPool::Instance().Object().Children()) {
            if (copy->IsActiveSelf()) continue;
            // The copy's own `PoolItem` accounts for the 1. A higher count means that a pooled
            // object is still attached and would come along when the copy is used again.
            EXPECT_THAT(copy->GetAllInChildren<PoolItem>(SceneObject::Search::All), SizeIs(1)) << copy->Name();
        }
    }
};

TEST_P(TrackWalkTest, JoinsUpEndsInAFinishAndGoesBackToThePool) {
    publisher.cohort = GetParam().cohort;
    Boot();
    // Set by hand after the boot but before the first load, so that the levels are built with it.
    ABTestManager::Instance().EndGameVerticality = publisher.cohort == "EndGameVerticality";
    for (int level : GetParam().levels) {
        SCOPED_TRACE(level);
        GoToLevel(level);
        WalkToTheFinish();
        ExpectIdleCopiesToHoldNothing();
        EXPECT_FALSE(Logged("Set spline null"));
    }

    // The generator lets go of the level first, then the pool switches off its items. After a
    // second, nothing may be left under the generator.
    Generator().EndGame(true);
    ObjectPool::Instance().DisablePoolItems();
    RunFor(1);
    EXPECT_THAT(Generator().Object().Children(), SizeIs(0));
    // The sky goes on making clouds.
    for (const PoolItem* item : Scenes::FindAll<PoolItem>()) {
        EXPECT_TRUE(item->IsIdle() || item->Object().Name().starts_with("Cloud")) << item->Object().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Cohorts, TrackWalkTest,
                         testing::Values(Walk{"Default", {1, 2, 5, 8, 10}}, Walk{"Default", {13, 27, 50, 98}},
                                         Walk{"CounterVersion", {1, 5, 33}}, Walk{"RowBehaviour", {3, 18, 41}},
                                         Walk{"RiskReward", {7, 22, 43}}, Walk{"FixedLevels", {1, 2, 3, 4, 5}},
                                         Walk{"FixedLevels", {6, 7, 8, 9, 10, 11}}, Walk{"FixedLevels2", {3}},
                                         Walk{"ColorPaletteV2", {5, 26}}, Walk{"CityScapes", {1, 6, 12}},
                                         Walk{"FigurativeEnvironment", {1, 17}}, Walk{"FakeCheckpoints", {2, 16}},
                                         Walk{"ComboScore", {14}}, Walk{"PowerUps", {19}}, Walk{"CurveMultiplier", {5}},
                                         Walk{"MultiplierWall", {3, 10}}, Walk{"EndGameVerticality", {4}}),
                         [](const auto& info) {
                             // The first level is part of the name because a cohort can occur
                             // twice: `DefaultFrom1` and `DefaultFrom13`. Two walks with the same
                             // cohort and first level would clash.
                             return fmt::format("{}From{}", info.param.cohort, info.param.levels[0]);
                         });

}  // namespace
}  // namespace hh
