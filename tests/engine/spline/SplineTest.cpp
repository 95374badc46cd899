/*
 * Checks splines against geometry that can be worked out by hand or by brute force: evaluation and
 * projection along a curve, a follower crossing from one spline to the next, and a mesh stretched
 * along a spline. Points are given in the space of the spline's object unless a call says World,
 * while evaluated positions are in world space, so the object's offset along z enters the expected
 * values.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

class SplineTest : public EngineTest {
protected:
    static Spline& Straight(float fromZ, float length) {
        SceneObject& object = SceneObject::Create("spline");
        object.SetPosition({0, 0, fromZ});
        return object.Add<Spline>(std::vector{SplinePoint::At({}, 4), SplinePoint::At({0, 0, length}, 8)});
    }
};

TEST_F(SplineTest, PercentsAreSharesOfTheLengthAndProjectionUndoesEvaluation) {
    Spline& spline = Straight(100, 1);
    spline.SetLocalPoints({SplinePoint::Heading({}, {0, 0, 5}, 4), SplinePoint::At({10, 3, 20}, 4),
                           SplinePoint::Heading({0, 0, 80}, {0, 0, 30}, 4)});

    for (int i = 0; i < 50; ++i) {
        const SplineSample sample = spline.Evaluate(i / 50.0);
        // The straight distance between neighbours is slightly shorter than the stretch of curve
        // between them, which the tolerance absorbs.
        EXPECT_NEAR(glm::distance(sample.position, spline.Evaluate((i + 1) / 50.0).position), spline.Length() / 50,
                    0.02);
        EXPECT_NEAR(spline.Project(sample.position + sample.right * 0.5f).percent, i / 50.0, 0.002);
    }
    // Local z 20 plus the object's 100 gives 120. Below, a percent beyond 1 is answered by the end
    // of the spline.
    EXPECT_LT(glm::distance(spline.EvaluateAtPoint(1).position, Vec3(10, 3, 120)), 1e-3);
    EXPECT_LT(glm::distance(spline.Evaluate(1.7).forward, kForward), 1e-5);
}

// A road that turns back on itself brings stretches far apart along it close together in space.
TEST_F(SplineTest, ProjectionFindsTheNearestStretchOfAWindingRoad) {
    Spline& spline = Straight(-30, 1);
    spline.SetLocalPoints({SplinePoint::At({}, 4), SplinePoint::At({0, 0, 60}, 4), SplinePoint::At({12, 2, 60}, 4),
                           SplinePoint::At({12, 2, 5}, 4), SplinePoint::At({30, -1, 5}, 4),
                           SplinePoint::At({30, 0, 70}, 4)});
    // 4001 samples serve as a brute-force reference for the nearest point.
    std::vector<Vec3> dense;
    for (int i = 0; i <= 4000; ++i) dense.push_back(spline.Evaluate(i / 4000.0).position);

    for (float x = -8; x <= 38; x += 2.3f) {
        for (float z = -40; z <= 50; z += 3.7f) {
            const Vec3 point{x, x / 10, z};
            float nearest = HUGE_VALF;
            for (const Vec3& on : dense) nearest = std::min(nearest, glm::distance(point, on));
            // Distances are compared rather than percents, since two stretches may be equally
            // near.
            EXPECT_NEAR(glm::distance(point, spline.Project(point).position), nearest, 0.05f) << x << ", " << z;
        }
    }
}

TEST_F(SplineTest, AFollowerLosesNoDistanceAtAJointAndReportsAnEndOnce) {
    Spline& second = Straight(10.2f, 30);
    auto& follower = SceneObject::Create("follower").Add<SplineFollower>();
    // The scene owns the spline, so its address stays valid after this statement.
    follower.SetSpline(&Straight(0, 10.2f));
    follower.speed = 30;
    follower.follow = true;
    int ends = 0;
    // The first end moves the follower to the start of the second spline; at later ends it stays
    // where it is.
    follower.endReached.Subscribe(&follower, [&] {
        if (++ends > 1) return;
        follower.SetSpline(&second);
        follower.SetPercent(0);
    });

    RunFor(1);
    // At 0.5 a frame the joint at 10.2 is passed between 10.0 and 10.5. The remaining 0.3 has to
    // carry over for the total to be 30.
    EXPECT_NEAR(follower.Object().Position().z, 30, 1e-3);
    RunFor(1);
    // The second spline ends at 40.2, well before 60, and the frames spent waiting there report
    // nothing more.
    EXPECT_EQ(ends, 2);
}

TEST_F(SplineTest, AMeshTakesTheSplinesLengthAndWidth) {
    Spline& spline = Straight(50, 20);
    const auto& renderer = spline.Object().Add<MeshRenderer>();
    auto& mesh = spline.Object().Add<SplineMesh>();
    mesh.spline = spline;
    mesh.channels = {{MeshBuilder().Plane({1, 4}).Build()}};
    spline.SetPoint(1, SplinePoint::At({0, 0, 90}, 8), Spline::Space::World);

    mesh.Rebuild();

    // World z 90 is local 40 for an object at 50, and half of the width 8 is 4.
    EXPECT_LT(glm::distance(renderer.mesh->LocalBounds().max, Vec3(4, 0, 40)), 1e-3);
    // A length of 40 takes ten planes of length 4, each of two triangles.
    EXPECT_EQ(renderer.mesh->Data().indices.size(), 10u * 6);
}

}  // namespace
}  // namespace hh
