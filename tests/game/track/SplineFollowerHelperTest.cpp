/*
 * Puts a rider on two joined platforms with a side path and checks how the helper moves it, limits
 * its offset and changes splines. The helper is given its follower first and then the starting
 * spline through Init, after which a test follows, blends or sets a distance. The next-spline link
 * carries the rider over the joint, and a side path hands it back to the main one.
 */
#include "content/track/RoadKit.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineFollower.h"
#include "game/base/CurrentGame.h"
#include "game/track/FinishBlock.h"
#include "game/track/SplineFollowerHelper.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

/// Two platforms, each 40 long and 8 wide, and a side path 4 wide at x = 3 on the first.
class SplineFollowerHelperTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        first = AddPlatform(1, 0);
        second = AddPlatform(2, 40);
        // Only the first platform gets a successor, so a ride ends at the end of the second, at z
        // 80.
        first->SetNextSplne(second->mainSpline);
        const auto buildFork = [this](SceneObject& root) {
            // The side path runs from z 0 to 20 beside the main one, so half of it lies level with
            // a quarter of the main path.
            side = content::AddStraightPath(root, "Side", 20, {3, 0, 0}, 4);
        };
        Templates::Build("Fork", buildFork, &first->Object());
        Templates::Build("Rider", [this](SceneObject& root) {
            // In the order that would put the object a frame behind if the helper simply updated.
            rider = root.Add<SplineFollowerHelper>();
            rider->follower = root.Add<SplineFollower>();
        });
        rider->Init(first->mainSpline);
    }

    static FinishBlock& AddPlatform(int number, float z) {
        auto& platform = Templates::Build("Platform", [](SceneObject& root) {
                             root.Add<FinishBlock>().mainSpline = content::AddStraightPath(root, "Main", 40, {}, 8);
                         }).Require<FinishBlock>();
        platform.Object().SetPosition({0, 0, z});
        platform.Initialize({.platformNumber = number});
        return platform;
    }

    Ref<FinishBlock> first;
    Ref<FinishBlock> second;
    Ref<SplineHelper> side;
    Ref<SplineFollowerHelper> rider;
};

TEST_F(SplineFollowerHelperTest, MovesItsObjectInTheFollowersFrameAndKeepsItsPaceOverAJoint) {
    rider->StartFollow(30, true);
    Step();
    EXPECT_GT(rider->Object().Position().z, 0);

    // One second at speed 30 brings the rider to about z 30. The frames that follow carry it over
    // the joint at 40, and each must cover the usual distance.
    RunFor(1);
    for (int frame = 0; frame < 40; ++frame) {
        const float before = rider->Object().Position().z;
        Step();
        ASSERT_NEAR(rider->Object().Position().z - before, 30 * Time::Delta(), 0.01f);
    }
    EXPECT_EQ(rider->CurrentSpline(), second->mainSpline.Get());
    EXPECT_EQ(CurrentGame->currPlatformNumber, 0) << "only the character's follower counts platforms";

    RunFor(2);
    EXPECT_NEAR(rider->Object().Position().z, 80, 0.01f);
    EXPECT_TRUE(Logged("Set spline null, Curr Spline Helper: Main Attached Platform: Platform"));
}

TEST_F(SplineFollowerHelperTest, OffsetsAddToTheDragsStartAndStayOnTheRoad) {
    rider->SetOffset({10, 5, 0});
    // On a road 8 wide the offset is held to 2 on either side, while the height of 5 passes
    // through unchanged.
    EXPECT_EQ(rider->GetOffset(), Vec3(2, 5, 0));
    rider->SetRawOffset({1.5f, 0, 0});
    // Makes the current 1.5 the base of the drag: 1.5 - 2 = -0.5, and 1.5 - 5 = -3.5, which is
    // held to -2.
    rider->OnTouchStart();
    rider->SetOffset({-2, 0, 0});
    EXPECT_FLOAT_EQ(rider->GetOffset().x, -0.5f);
    rider->SetOffset({-5, 0, 0});
    EXPECT_FLOAT_EQ(rider->GetOffset().x, -2);
}

TEST_F(SplineFollowerHelperTest, ABlendKeepsTheObjectWhereItIsAndHoldsOffTheNext) {
    rider->ResetSpline(0.25);
    rider->BlendToSpline(side, 0.5f);
    // The rider was at x 0 and the side path lies at 3, so only an offset of -3 keeps it in place,
    // even though that is off the side path's road.
    EXPECT_FLOAT_EQ(rider->GetOffset().x, -3);
    EXPECT_NEAR(rider->GetPercent(), 0.5, 0.001);
    // The offset kept by the blend does not become the base of later ones, so an empty offset
    // leads to 0 and not to -3.
    rider->SetOffset({});
    EXPECT_FLOAT_EQ(rider->GetOffset().x, 0);

    RunFor(0.4);
    // Only 0.4 s of the 0.5 s blend have passed, so this request is ignored. The same request 0.2
    // s later is accepted.
    rider->BlendToSpline(first->mainSpline, 0.5f);
    EXPECT_EQ(rider->CurrentSpline(), side.Get());
    RunFor(0.2);
    rider->BlendToSpline(first->mainSpline, 0.5f);
    EXPECT_EQ(rider->CurrentSpline(), first->mainSpline.Get());
}

TEST_F(SplineFollowerHelperTest, LeavesASidePathAtItsEndEvenJustAfterJoiningIt) {
    rider->BlendToSpline(side, 0.5f);
    // At speed 90 the 20 of the side path take about 0.22 s, so its end comes before the blend of
    // 0.5 s is over.
    rider->StartFollow(90, true);
    RunFor(0.35);
    EXPECT_EQ(rider->CurrentSpline(), first->mainSpline.Get());
    EXPECT_TRUE(Logged("Falling back to main path's spline - Platform"));
}

TEST_F(SplineFollowerHelperTest, ADistanceBeyondTheSplineGoesToTheStartOfTheNext) {
    // The 30 beyond the first spline are not carried over: the rider lands at 40, where the second
    // begins. The second has no successor, so the same call stops at its end, 80.
    rider->SetDistance(70);
    EXPECT_NEAR(rider->GetSplinePos().z, 40, 0.001f);
    rider->SetDistance(70);
    EXPECT_NEAR(rider->GetSplinePos().z, 80, 0.001f);
}

}  // namespace
}  // namespace hh
