/*
 * Drives a simulated player through the platform templates to show that each can be passed and
 * that its hazards do stop a run. A Route gives the offsets that clear a template's rows, and
 * PassesAt turns them into timed swerves for Drive, which reports whether the run got through.
 * LoadCourse and RunUp come before each drive, in that order. The remaining tests cover forks,
 * gaps, the overhead bar and the shape of each platform in the pool.
 */
#include "engine/physics/Physics.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/IncrementalManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/PlatformV2.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineHelper.h"
#include "support/CourseTest.h"

namespace hh {
namespace {

/// How late a player steers.
constexpr float kReactionSeconds = 0.25f;
constexpr float kRowPitch = 36;

struct Route {
    const char* platform;
    /// The offset that passes each row of hazards; rows are 36 apart.
    std::vector<float> openings;
    /// An offset that runs into the first row at any moment, if there is one.
    std::optional<float> blocked;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of Route.
void PrintTo(const Route& route, std::ostream* out) { *out << route.platform; }

class HazardCourseTest : public CourseTest, public testing::WithParamInterface<Route> {
protected:
    static void Revive() { GameManager::onRevive.Raise({150, 0.2f, GameManager::Instance().ReviveSplinePercent()}); }

    /// Runs through the loaded course at that speed, from the side away from the first opening, steering late for
    /// each row.
    bool PassesAt(float speed) {
        const Route& route = GetParam();
        RunUp(speed);
        // The run starts at the edge opposite the first opening, which makes the first swerve the
        // widest. An opening at 0 counts as not positive and starts from 7.
        std::vector<Swerve> swerves{{0, route.openings.front() > 0 ? -7.0f : 7.0f}};
        for (const float opening : route.openings) {
            // The list already holds the starting swerve, so size() - 1 is the index of the row.
            // At speed 40 the delay is 40 * 0.25 = 10, and rows 0, 1 and 2 are steered for at 10,
            // 46 and 82.
            swerves.push_back({kRowPitch * static_cast<float>(swerves.size() - 1) + speed * kReactionSeconds, opening});
        }
        return Drive(swerves);
    }
};

TEST_P(HazardCourseTest, IsPassedAtEverySpeedTheShopSells) {
    for (const int level : {1, 10, 20, 30, 40, 50}) {
        // Each level gets a fresh course, so a run does not begin where the one before it ended.
        LoadCourse(GetParam().platform, "Obstacle");
        GameDataManager::Instance().GetGameUpgradesData().SetSpeedLevel(level);
        // Read after the level is set, since the speed follows from it.
        const float speed = IncrementalManager::Instance().GetIncrementalSpeed() * PlayerController::defZMove;
        EXPECT_TRUE(PassesAt(speed)) << "speed level " << level << " stopped at " << Progress();
    }
}

TEST_P(HazardCourseTest, IsPassedAtTopSpeedFromTheWorstStart) {
    const Route& route = GetParam();
    LoadCourse(route.platform, "Obstacle");
    EXPECT_TRUE(PassesAt(kTopSpeed)) << "stopped at " << Progress();
    EXPECT_NE(Follower().CurrentSpline()->AttatchedPlatform(), nullptr) << "still on a side path";
    // Tests whether an offset is given, not its value: the 0 of ObstacleStill is a real offset and
    // goes on to the crash below.
    if (!route.blocked) return;

    LoadCourse(route.platform, "Obstacle");
    RunUp();
    EXPECT_FALSE(Drive({{0, *route.blocked}})) << "the hazard is harmless";
    // A fall takes longer to end the run than a crash does.
    RunFor(std::string_view(route.platform).starts_with("PlatformBridge") ? 1.15 : 0.2);
    Revive();
    // The drive has to wait for this, as the player cannot steer until control is back.
    ASSERT_TRUE(RunUntil([] { return Player().CanMove(); }));
    // One offset is held to the end, even where later rows have other openings. That works because
    // a revive clears the obstacles a long way ahead, here with a distance of 150.
    EXPECT_TRUE(Drive({{0, route.openings.front()}})) << "stopped after the revive at " << Progress();
}

// An empty last value marks a template without an offset that ends the run. Each opening stands
// for one row, so {0} is a single row passed in the middle, not an empty list.
INSTANTIATE_TEST_SUITE_P(
    Templates, HazardCourseTest,
    testing::Values(Route{"ObstacleStill", {-6, 0}, 0}, Route{"ObstacleSlalom", {4.5f, -4.5f, 4.5f}, -4},
                    Route{"ObstacleSliding", {6, -6}, -3}, Route{"ObstacleSwinging", {5, -5}, -7},
                    Route{"ObstacleSpinning", {5, -5}, -4}, Route{"ObstacleTriggered", {-4.5f, 4.5f}, 4},
                    Route{"ObstacleFalling", {5, -5}, -4}, Route{"ObstacleOverhead", {4.5f, -4.5f}, {}},
                    Route{"PlatformRiskReward1", {-4.5f, 4.5f}, -4.5f}, Route{"PlatformRiskReward2", {-3}, 1.5f},
                    Route{"PlatformBridge1", {0}, 6}, Route{"PlatformBridge2", {-4}, 3}));

using PlatformTemplatesTest = CourseTest;

TEST_F(PlatformTemplatesTest, EachSideOfAForkIsRunAndLeadsBackToTheMainPath) {
    // The sign of a small offset picks the branch: -0.3 leads up to a height of 5, 0.3 down to -3.
    for (const auto& [offset, height] : {std::pair{-0.3f, 5.0f}, std::pair{0.3f, -3.0f}}) {
        LoadCourse("PlatformVerticality2", "Verticality");
        RunUp();
        // Stops at 62, while the character is still on the branch, so that its height can be
        // checked before the paths join.
        ASSERT_TRUE(Drive({{0, offset}, {24, 0}}, 62));
        EXPECT_NEAR(Player().Object().Position().y, height, 0.3f);
        ASSERT_TRUE(Drive({}));
        EXPECT_EQ(CurrentGame->currPlatformNumber, 4);
        // This message is logged when a follower is put back on the main path at the end of a side
        // path. Its absence shows that the branch itself leads on.
        EXPECT_FALSE(Logged("Falling back"));
    }
}

TEST_F(PlatformTemplatesTest, GapsCostFewerPiecesThanLieBeforeThem) {
    for (const char* platform : {"PlatformDynamicBridge1", "PlatformDynamicBridge2"}) {
        LoadCourse(platform, "DynamicBridge");
        int laid = 0;
        PlayerController::onBridgeTilePlaced.Subscribe(&listener, [&] { ++laid; });
        RunUp();
        const int carried = Player().StackCount();
        EXPECT_TRUE(Drive({}));
        EXPECT_GE(laid, 4);
        // The stack is larger after the gaps than before them, although at least four pieces were
        // laid on the way.
        EXPECT_GT(Player().StackCount(), carried);
        // The callback holds a reference to this round's counter, so it has to be dropped before
        // the counter goes out of scope.
        listener.Renew();
    }
}

TEST_F(PlatformTemplatesTest, AnOverheadBarShavesATallStackAndSparesTheCharacter) {
    LoadCourse("ObstacleOverhead", "Obstacle");
    RunUp();
    // Lifting the stack stands in for a tall one.
    Player().PiecesParent->SetLocalPosition({0, 4.5f, 2.5f});
    const int carried = Player().StackCount();
    // At -5 the character passes under the bar, away from the opening at 4.5, and must survive
    // while the raised stack loses pieces.
    ASSERT_TRUE(Drive({{0, -5}}, 42));
    EXPECT_LT(Player().StackCount(), carried);
}

TEST_F(PlatformTemplatesTest, EveryPlatformEndsLevelAndAheadAndHasUnbrokenRoadForTheBoss) {
    Boot();
    // Set before any platform is taken from the pool, so that each one comes out as it does for a
    // boss level.
    CurrentGame->isBossLevel = true;
    auto& pool = ObjectPool::Instance();
    int checked = 0;
    for (const AssetDetails& details : pool.assetDetails) {
        if (details.Tag != GetTagFor(GameTags::EnvBlock)) continue;
        SCOPED_TRACE(details.Name);
        SceneObject& object = *pool.GetItemFromPool(details.Tag, details.Name);
        if (const auto* platform = object.Get<PlatformV2>()) {
            object.SetPosition({500, 0, 0});
            const SplineResult end = platform->mainSpline->GetEvaluatedResult(1);
            EXPECT_NEAR(end.position.y, 0, 0.001f);
            EXPECT_NEAR((end.rotation * kForward).z, 1, 0.0001f);
            // Samples the path from 5% to 95% of its length. The probe starts 1 above the path and
            // travels 1.2 down, so it finds ground on the path or slightly below it, and a gap
            // fails.
            for (int step = 1; step < 20; ++step) {
                const Vec3 above = platform->mainSpline->GetEvaluatedResult(step / 20.0).position + kUp;
                EXPECT_TRUE(Physics::SphereCast(above, 0.1f, -kUp, 1.2f, {Layers::kGround})) << step;
            }
            ++checked;
        }
        // Returned whether or not it was a platform, since every block with this tag was taken out
        // above.
        pool.ReturnItemToPool(&object);
    }
    // Keeps the test from passing with nothing checked, should the filter above match too little.
    EXPECT_GE(checked, 32);
}

}  // namespace
}  // namespace hh
