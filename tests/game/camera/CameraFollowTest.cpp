/*
 * Checks where the camera goes through a run: it opens up with the stack, follows the lit score
 * tiles after the kick, turns to the boss and then the chest, and shakes. The tests raise the
 * game's events directly and let time pass, since most moves are gradual. Position is read from
 * the rig, and pitch and field of view from the camera.
 */
#include "engine/render/Camera.h"
#include "game/base/CurrentGame.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/CameraPerspectiveSwitcher.h"
#include "game/camera/CameraShake.h"
#include "game/finish/ScoreMultiplierPlatform.h"
#include "game/track/EnvironmentGenerator.h"
#include "support/RunwayTest.h"

namespace hh {
namespace {

class CameraFollowTest : public RunwayTest {
protected:
    static SceneObject& Rig() { return CameraFollow::Main()->Object(); }
    static SceneObject& Eye() { return Camera::Main()->Object(); }

    // Two seconds let the view settle, so the numbers describe where it comes to rest and not the
    // way there.
    void ExpectView(float height, float pitch, float fieldOfView) {
        RunFor(2);
        EXPECT_NEAR(Rig().Position().y, height, 0.05);
        EXPECT_NEAR(Eye().LocalEulerAngles().x, pitch, 0.05);
        EXPECT_NEAR(Camera::Main()->fieldOfView, fieldOfView, 0.01);
    }
};

TEST_F(CameraFollowTest, TheViewOpensWithTheStackWithinLimitsAndFeverOverridesIt) {
    Start();
    ExpectView(9, 7.5f, 80);
    EXPECT_NEAR(Rig().Position().x - kStart.x, 7, 0.01);
    // Ten units of stack add 5 to the height, 7.5 to the pitch and 2.5 to the field of view. The
    // 100 units below would add ten times as much but stop at 20, 25 and 15.
    PlayerController::onStackPieceAdded.Raise({.heightValue = 10});
    ExpectView(14, 15, 82.5f);
    GameManager::onFeverMode.Raise(true);
    ExpectView(11, 10, 75);
    GameManager::onFeverMode.Raise(false);
    ExpectView(14, 15, 82.5f);
    CameraFollow::Main()->RefreshHeightforStack(100);
    ExpectView(29, 32.5f, 95);
    // Removing more than the stack holds must bring back the opening view and go no lower.
    PlayerController::onStackPieceRemoved.Raise({.heightValue = 200});
    ExpectView(9, 7.5f, 80);
}

TEST_F(CameraFollowTest, AfterTheKickItGlidesToTheFurthestLitTileThenToTheFinalOne) {
    Start();
    CameraFollow::target = nullptr;
    const auto settleOn = [&](float z, bool lit, bool isFinal) {
        SceneObject& tile = SceneObject::Create("Tile");
        tile.SetPosition(kStart + kForward * z);
        ScoreMultiplierPlatform::onScoreMultPlatformAcitvated.Raise(lit, tile, isFinal);
        RunFor(7);
        // The rig rests 11 behind the tile it watches, so adding 11 gives that tile's z.
        return Rig().Position().z + 11;
    };
    EXPECT_NEAR(settleOn(60, true, false), 60, 1);
    // A lit tile nearer than 60 and an unlit one beyond it both leave the camera where it is,
    // while the final tile draws it back to 40.
    EXPECT_NEAR(settleOn(40, true, false), 60, 1);
    EXPECT_NEAR(settleOn(80, false, false), 60, 1);
    EXPECT_NEAR(settleOn(40, true, true), 40, 1);
}

TEST_F(CameraFollowTest, OnABossLevelItTurnsToTheBossAndThenGoesToTheChest) {
    CurrentGame->isBossLevel = true;
    SceneObject& boss = SceneObject::Create("Boss");
    boss.SetTag("Boss");
    boss.SetPosition({0, 20, 80});
    PlayerController::onStackKicked.Raise(0);
    RunFor(0.6);
    // The dot product of two unit vectors is 1 when they agree, so the camera looks at a point 5
    // beyond the boss.
    EXPECT_NEAR(glm::dot(Eye().Forward(), Normalized(Vec3(0, 20, 85) - Eye().Position())), 1, 1e-4);

    std::vector<Vec3> arrivals;
    CameraFollow::EventOnBossChestGenerationAnimation.Subscribe(&listener,
                                                                [&] { arrivals.push_back(Eye().Position()); });
    EnvironmentGenerator::EventOnBossChestGeneration.Raise({2, 0, 90});
    RunFor(1.1);
    ASSERT_EQ(arrivals.size(), 1u);
    // The camera stops 10 above the chest and 15 short of it, and announces its arrival once.
    EXPECT_NEAR(glm::distance(arrivals[0], Vec3(2, 10, 75)), 0, 0.001);
}

TEST_F(CameraFollowTest, AShakeEndsWhereItBegan) {
    const Vec3 before = Rig().Position();
    CameraShake::ShakeMain(1);
    float widest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        widest = std::max(widest, std::abs(Rig().Position().x - before.x));
    }
    EXPECT_GT(widest, 0.5);
    // Exact equality shows that the shake leaves no drift behind, which would add up over repeated
    // shakes.
    EXPECT_EQ(Rig().Position(), before);
}

TEST_F(CameraFollowTest, ThePerspectiveSwitcherBlendsOnTheSpaceKey) {
    Eye().Add<MatrixBlender>();
    Eye().Add<CameraPerspectiveSwitcher>();
    Step(2);
    // This element is 1 for an orthographic projection and 0 for a perspective one.
    const auto flatness = [] { return Camera::Main()->Projection()[3][3]; };
    EXPECT_EQ(flatness(), 1);
    host->Send({.kind = HostEvent::Kind::KeyDown, .key = Key::Space});
    // Half a second is the middle of a blend that takes about one second.
    RunFor(0.5);
    EXPECT_NEAR(flatness(), 0.5, 0.05);
    RunFor(0.6);
    EXPECT_EQ(flatness(), 0);
}

}  // namespace
}  // namespace hh
