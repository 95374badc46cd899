/*
 * Drives a character down a test runway with staged touches, tiles, bars and gaps, then checks
 * place, speed and stack. Objects are laid at a distance ahead, simulated time passes through
 * Step, RunFor or RunUntil, and the result is read back. Collect returns its pieces oldest first
 * and new pieces go in at the bottom, so front() is the top of the stack and back() the lowest
 * piece. Some game events are raised directly instead of being provoked on the track.
 */
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/base/ObjectPool.h"
#include "game/runner/Floater.h"
#include "game/runner/PowerUpsManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/ColorChanger.h"
#include "game/track/DynamicBridgeTrigger.h"
#include "game/track/EndGameInit.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SplineFollowerHelper.h"
#include "support/RunwayTest.h"

namespace hh {
namespace {

using PlayerTest = RunwayTest;
using enum DynamicBridgeTrigger::TriggerType;

bool IsPooled(const ColorBlock& block) { return block.Object().Require<PoolItem>().IsIdle(); }

TEST_F(PlayerTest, ADragSteersFromWhereTheRunFindsTheFingerAndStopsShortOfTheEdge) {
    // The finger goes down at 20 and moves to 200 before the run starts. Those 180 pixels must not
    // steer, so 200 becomes the origin of the drag.
    host->Press({20, 1});
    Step();
    host->MoveTo({200, 1});
    Step();
    Start();
    EXPECT_NEAR(Place().x, 0, 0.01);

    const auto dragTo = [&](float x) {
        host->MoveTo({x, 1});
        RunFor(0.6);
        return Place().x;
    };
    // From 200 to 248 is 48 pixels, and 48 / 540 * 1125 = 100 reference units, which move the
    // character 2.7.
    EXPECT_NEAR(dragTo(248), 2.7, 0.01) << "48 of 540 pixels are 100 of 1125";
    // The drag of 330 pixels would carry it about 18.6 sideways, so the result is the limit of 7.
    EXPECT_NEAR(dragTo(530), 7, 0.01);
    host->Release();
    Step();
    // A new press sets a new origin: 48 pixels to the left of 100 take 2.7 off the 7 and leave
    // 4.3.
    host->Press({100, 1});
    Step();
    EXPECT_NEAR(dragTo(52), 4.3, 0.01);
}

TEST_F(PlayerTest, NewPiecesLiftTheStackWhichTakesAGatesColour) {
    Start();
    const auto small = Collect(2);
    const auto large = Collect(1, ColorBlockHeight::Large);
    // The large piece came last and lies at 0. The second small one sits on it at 1.025, and the
    // first is another 0.225 higher.
    EXPECT_NEAR(small[0]->Object().LocalPosition().y, 1.25, 0.01);
    EXPECT_NEAR(small[1]->Object().LocalPosition().y, 1.025, 0.01);
    EXPECT_NEAR(glm::length(large[0]->Object().LocalPosition()), 0, 0.01);
    EXPECT_FLOAT_EQ(Player().GetCurrentStackHeightValue(), 1.4f);
    // Small pieces score 1 and large ones 5, so 1 + 1 + 5 = 7.
    EXPECT_EQ(ScoringSystem::Instance().SessionScore(), 7);

    const BlockColor old = Player().ActiveColor();
    const BlockColor next = WrongColor();
    // This tile still lies on the track when the colour changes, so it must keep the old colour
    // while the stack takes the new one.
    const ColorBlock& tile = LayAhead(50);
    ColorChanger::onChangeColor.Raise(next, 1);
    EXPECT_EQ(Player().ActiveColor(), next);
    EXPECT_EQ(small[0]->GetActiveColor(), next);
    EXPECT_EQ(tile.GetActiveColor(), old);
}

TEST_F(PlayerTest, TheTopOfTheStackLagsBehindASwerveAndStraightensAgain) {
    Start();
    const auto pieces = Collect(20, ColorBlockHeight::Large);
    host->Press({200, 1});
    Step();
    host->MoveTo({320, 1});
    RunFor(0.3);
    // Positions are local to the stack, so a negative x during a swerve to the right means lagging
    // behind. The top must trail by more than 1, the bottom by less than 0.4.
    EXPECT_LT(pieces.front()->Object().LocalPosition().x, -1);
    EXPECT_GT(pieces.back()->Object().LocalPosition().x, -0.4);
    RunFor(3);
    EXPECT_NEAR(pieces.front()->Object().LocalPosition().x, 0, 0.05);
}

TEST_F(PlayerTest, AWrongColourCostsOnePieceAndSomeSpeedAndTheLastPieceEndsTheRun) {
    Start();
    const auto pieces = Collect(2);
    const float cruising = Player().Speed();
    // A tile that cannot be collected must cost nothing although its colour is wrong; the one at
    // 10 takes the piece.
    LayAhead(5, WrongColor(), {.canCollect = false});
    const ColorBlock& wrong = LayAhead(10, WrongColor());
    // pieces[1] was collected last and is the lowest, so it is the one lost, and pieces[0] drops
    // to 0 in its place.
    ASSERT_TRUE(RunUntil([&] { return IsPooled(*pieces[1]); }));
    RunFor(0.9);
    EXPECT_FLOAT_EQ(Player().Speed(), 0.9f * cruising);
    EXPECT_EQ(Player().StackCount(), 1);
    EXPECT_NEAR(pieces[0]->Object().LocalPosition().y, 0, 0.01);
    EXPECT_FALSE(IsPooled(wrong));
    // The slowdown still holds 0.9 seconds after the hit and has to be over by 1.6.
    RunFor(0.7);
    EXPECT_EQ(Player().Speed(), cruising);

    LayAhead(6, {}, {.isWhite = true});
    RunFor(0.3);
    EXPECT_FALSE(Player().CanMove());
}

TEST_F(PlayerTest, APieceThatIsPooledAndCollectedAgainCountsOnce) {
    Start();
    const auto pieces = Collect(2);
    ObjectPool::Instance().ReturnItemToPool(&pieces[0]->Object());
    // The pool must hand out the very same object again, or the count below would not test a
    // reused piece. A stale entry for it would make the count 3.
    ASSERT_EQ(Collect(1).front(), pieces[0]);
    EXPECT_EQ(Player().StackCount(), 2);
}

TEST_F(PlayerTest, AnObstacleSpillsTheStackAndAReviveGathersItAgain) {
    Start();
    const auto pieces = Collect(6, ColorBlockHeight::Large);
    const float barZ = Place().z + 20;
    // The bar reaches from 0 to 1, low enough to stop the character itself and not just shave the
    // stack.
    BoxCollider& bar = BarAhead(20, "Obstacle", 0, 1);
    ASSERT_TRUE(RunUntil([] { return !Player().CanMove(); }, 1));
    RunFor(1.5);
    EXPECT_LT(Place().z, barZ);
    EXPECT_LT(pieces[0]->Object().Position().y, 4);

    // The bar is switched off so that the revived character can run on past its place.
    bar.SetEnabled(false);
    Revive();
    RunFor(2);
    EXPECT_EQ(Player().StackCount(), 6);
    // Six large pieces put the top one at 5 * 1.025 = 5.125, so the order of the stack is restored
    // and not just its size.
    EXPECT_NEAR(glm::distance(pieces[0]->Object().LocalPosition(), Vec3(0, 5.125f, 0)), 0, 0.02);
    EXPECT_GT(Place().z, barZ + 20);
}

TEST_F(PlayerTest, ABarShavesTheStackFromTheStruckPieceUpUnlessItIsShielded) {
    Start();
    const auto pieces = Collect(8, ColorBlockHeight::Large);
    const float cruising = Player().Speed();
    const PowerUpData shield{.type = PowerUpType::Shield};
    PowerUpsManager::onPowerUpStatus.Raise(shield, true);
    BarAhead(10, "StackObstacle", 5.6f, 5.9f);
    BarAhead(12, "Obstacle");
    RunFor(0.8);
    EXPECT_EQ(Player().StackCount(), 8);

    PowerUpsManager::onPowerUpStatus.Raise(shield, false);
    // Counted from the bottom, pieces[2] lies at 5 * 1.025 = 5.125 and pieces[1] at 6.15. A bar
    // from 5.6 to 5.9 therefore strikes pieces[2], which goes together with the two above it. Five
    // remain, with pieces[3] on top at 4.1.
    BarAhead(10, "StackObstacle", 5.6f, 5.9f);
    RunFor(0.8);
    EXPECT_EQ(Player().StackCount(), 5);
    EXPECT_FALSE(pieces[2]->IsStackPiece());
    EXPECT_NEAR(pieces[3]->Object().LocalPosition().y, 4.1, 0.01);
    EXPECT_FLOAT_EQ(Player().Speed(), cruising / 2);
}

TEST_F(PlayerTest, FeverIsFastWideAndInvulnerableUntilItEnds) {
    Start();
    const float cruising = Player().Speed();
    // At 4.25 to the side, the tile is within reach of the widened scoop but not of the normal
    // one.
    const auto layBeside = [] {
        ColorBlock& tile = LayAhead(10);
        tile.Object().SetPosition(tile.Object().Position() + kRight * 4.25f);
    };
    Game().StartFeverMode();
    LayAhead(10, WrongColor());
    BarAhead(15, "Obstacle");
    RunFor(1.5);
    layBeside();
    RunFor(0.5);
    EXPECT_TRUE(Player().CanMove());
    EXPECT_FLOAT_EQ(Player().Speed(), 1.75f * cruising);
    EXPECT_EQ(Player().StackCount(), 1);

    ASSERT_TRUE(RunUntil([] { return !Game().IsFeverMode(); }));
    layBeside();
    RunFor(0.5);
    EXPECT_EQ(Player().Speed(), cruising);
    // The count stays at 1, so the second tile beside the path was missed once fever had ended.
    EXPECT_EQ(Player().StackCount(), 1);
}

TEST_F(PlayerTest, SizeUpGrowsTheSkinAndProtectsUntilItEnds) {
    Start();
    const PowerUpData sizeUp{.type = PowerUpType::SizeUp};
    const SceneObject& skin = *FindActive("Character_1");
    // The protected pass has to come first, because the same bar ends the run as soon as the
    // power-up is off.
    for (const bool on : {true, false}) {
        PowerUpsManager::onPowerUpStatus.Raise(sizeUp, on);
        BarAhead(10, "Obstacle");
        RunFor(1.1);
        EXPECT_EQ(skin.LocalScale(), Vec3(on ? 1.25f : 1));
        EXPECT_EQ(Player().MainPiecesColliderObj->LocalScale().x, on ? 6 : 1);
        EXPECT_EQ(Player().CanMove(), on);
    }
}

TEST_F(PlayerTest, ASizeUpThatRunsOutDuringFeverLeavesNoProtectionBehind) {
    Start();
    const PowerUpData sizeUp{.type = PowerUpType::SizeUp};
    PowerUpsManager::onPowerUpStatus.Raise(sizeUp, true);
    // Fever begins while the size-up still runs, so the two effects overlap and end in the order
    // they began.
    GameManager::onFeverMode.Raise(true);
    RunFor(1.1);
    PowerUpsManager::onPowerUpStatus.Raise(sizeUp, false);
    // The scoop is 6 wide for size-up and 6.5 for fever. Ending the size-up must not take the
    // wider value away.
    EXPECT_EQ(Player().MainPiecesColliderObj->LocalScale().x, 6.5f) << "the scoop is still fever's";

    GameManager::onFeverMode.Raise(false);
    // With both effects over, a plain obstacle has to stop the run again; protection left over
    // from either would carry the character through.
    BarAhead(10, "Obstacle");
    RunFor(1);
    EXPECT_EQ(FindActive("Character_1")->LocalScale(), Vec3(1));
    EXPECT_FALSE(Player().CanMove());
}

TEST_F(PlayerTest, OffABridgeTheStackAndScoopFloatAndAReviveRestartsThePlatform) {
    Start();
    const auto pieces = Collect(15);
    // Held as a Ref because the tile goes back to the pool later in the test and is looked at
    // again afterwards.
    const Ref<ColorBlock> ahead = LayAhead(200);
    GapAhead(5, 300);
    BoxCollider& edge = BarAhead(15, "");
    // The collider is off while its layer and trigger flag change, so it enters the world with
    // both already set.
    edge.SetEnabled(false);
    edge.Object().SetLayer(Layers::kBridge);
    edge.SetTrigger(true);
    edge.SetEnabled(true);
    ASSERT_TRUE(RunUntil([] { return !Player().CanMove(); }, 1));
    RunFor(1.2);
    EXPECT_LT(Place().y, -15);
    RunFor(3);
    for (const auto& piece : pieces) {
        // The character has sunk below -15, but pieces and scoop must settle near -12 and almost
        // stop moving, which tells floating from falling.
        EXPECT_NEAR(piece->Object().Position().y, -12, 1.2);
        EXPECT_LT(glm::length(piece->Object().Require<RigidBody>().Velocity()), 2);
    }
    EXPECT_NEAR(Player().BlockPeelerObj->Position().y, -12, 1.5);
    const auto floats = [](const ColorBlock& block) {
        return block.Object().GetInChildren<Floater>(SceneObject::Search::All)->IsEnabled();
    };
    EXPECT_TRUE(floats(*ahead));
    ObjectPool::Instance().ReturnItemToPool(&ahead->Object());
    // A pooled tile must lose its floating, or it would carry it into its next use.
    EXPECT_FALSE(floats(*ahead));

    Revive();
    EXPECT_NEAR(glm::length(Place()), 0, 0.01);
    RunFor(1);
    EXPECT_NEAR(Player().BlockPeelerObj->Position().y, 0, 0.01);
    // All 15 pieces are back: 14 of them lie below the top one, at 0.225 each, and the next piece
    // gets number 16.
    EXPECT_NEAR(pieces.front()->Object().LocalPosition().y, 14 * 0.225, 0.01);
    EXPECT_EQ(Collect(1).front()->StackNumber(), 16);
}

TEST_F(PlayerTest, AGapIsBridgedFromTheStackOrForFreeInFever) {
    Start();
    const auto pieces = Collect(12);
    const auto cross = [&](float length) {
        // The far side is fixed before the run, since Place() moves on with the character.
        const float farSide = Place().z + 10 + length;
        GapAhead(10, length);
        DynamicBridgeTrigger::onTrigger.Raise(Enter);
        // The repeated Enter must change nothing; the piece count and score below fit a single
        // bridge.
        DynamicBridgeTrigger::onTrigger.Raise(Enter);
        EXPECT_TRUE(RunUntil([&] { return Place().z > farSide || !Player().CanMove(); }));
        DynamicBridgeTrigger::onTrigger.Raise(Exit);
    };
    cross(20);
    const int left = Player().StackCount();
    EXPECT_THAT(left, testing::AnyOf(4, 5, 6));
    // A piece laid into the bridge pays one point. With 5 left, that is 12 for collecting plus 7
    // for laying, 19 in all.
    EXPECT_EQ(ScoringSystem::Instance().SessionScore(), 12 + (12 - left));
    // The lowest piece is used up first and lies level in the gap at -0.3.
    EXPECT_NEAR(pieces.back()->Object().Position().y, -0.3, 0.001);

    Game().StartFeverMode();
    cross(40);
    EXPECT_EQ(Player().StackCount(), left);
    ASSERT_TRUE(RunUntil([] { return !Game().IsFeverMode(); }));

    // A gap of 20 took 6 to 8 pieces, so the 4 to 6 that are left cannot span 40 and the run ends.
    cross(40);
    EXPECT_FALSE(Player().CanMove());
    EXPECT_EQ(Game().ReviveSplinePercent(), 0.85);
}

TEST_F(PlayerTest, TheKickThrowsHigherPiecesFurtherAndNoneThroughTheFloor) {
    Start();
    auto pieces = Collect(40);
    // The swerve leaves the character and its stack off centre, so the end of the level has to
    // bring them back to the middle.
    host->Press({200, 1});
    Step();
    host->MoveTo({300, 1});
    RunFor(0.3);
    EndGameInit::onEndGameStart.Raise();
    RunFor(1.6);
    EXPECT_NEAR(Place().x, 0, 0.05);

    std::vector<int> kicks;
    PlayerController::onStackKicked.Subscribe(&listener, [&](int count) { kicks.push_back(count); });
    Player().StartKick(5);
    // Stops on the frame in which the kick is reported, so kickZ is where the stack stood when it
    // was thrown.
    ASSERT_TRUE(RunUntil([&] { return !kicks.empty(); }, 2));
    const float kickZ = pieces.back()->Object().Position().z;
    RunFor(3);
    TakeErrors();  // the runway has no multiplier tiles to report
    EXPECT_THAT(kicks, testing::ElementsAre(40));
    EXPECT_EQ(Player().Speed(), 0);
    const auto reach = [&](int index) {
        return pieces[static_cast<std::size_t>(index)]->Object().Position().z - kickZ;
    };
    EXPECT_GT(reach(0), reach(30) + 15);
    for (const auto& piece : pieces) {
        const Vec3 at = piece->Object().Position() - kStart;
        // Pieces thrown more than 7 to the side are beyond the steering limit and may drop; those
        // within it must stay above the floor.
        if (std::abs(at.x) < 7) {
            EXPECT_GT(at.y, -0.3);
        }
    }
}

TEST_F(PlayerTest, AReusedCharacterStartsCleanOnTheLevelsFirstSpline) {
    // Stack, fever, shield and the end of the level are all left active here, so that anything
    // surviving the change of character would show.
    Start();
    Collect(2);
    Game().StartFeverMode();
    PowerUpsManager::onPowerUpStatus.Raise({.type = PowerUpType::Shield}, true);
    EndGameInit::onEndGameStart.Raise();
    Game().ChangePlayerCharacter("Character_1");
    EXPECT_EQ(Player().splineFollower->CurrentSpline(), EnvironmentGenerator::Instance().InitialSpline());
    EXPECT_FALSE(Player().ShieldActive());
    EXPECT_EQ(Player().StackCount(), 0);
    EXPECT_TRUE(Player().PiecesParent->Children().empty());

    const float cruising = Player().Speed();
    Player().StartGame();
    // With an empty stack a wrong colour ends the run. Leftover fever or shield would prevent
    // that, and leftover speed would spoil the comparison.
    LayAhead(5, WrongColor());
    RunFor(0.1);
    EXPECT_LT(Player().Speed(), cruising);
    EXPECT_TRUE(RunUntil([] { return !Player().CanMove(); }, 2));
}

class FrameRateTest : public RunwayTest, public testing::WithParamInterface<int> {
protected:
    // The constructor runs before SetUp, so the rate is in place when the host is started.
    FrameRateTest() { hostOptions.framesPerSecond = GetParam(); }
};

TEST_P(FrameRateTest, TheStackHoldsStillOnScreenAndFliesSmoothly) {
    Start();
    const Ref<ColorBlock> top = Collect(10, ColorBlockHeight::Large).front();
    RunFor(2);
    // Camera and stack both move, so steadiness is judged by the projected point; the depth is
    // dropped.
    const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreen(top->Object().Position())); };
    const Vec2 first = onScreen();
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_LT(glm::distance(onScreen(), first), 0.3f);
    }

    Player().AddForceToStack(5);
    RunFor(0.15);
    for (int frame = 0; frame < 8; ++frame) {
        const float before = top->Object().Position().z;
        Step();
        // Dividing by the frame time makes the rates comparable: 46 units a second are about 1.5 a
        // frame at 30 frames and 0.3 at 144. A frame without movement would show as 0 and fail.
        EXPECT_NEAR((top->Object().Position().z - before) / Time::Delta(), 46, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, testing::Values(30, 60, 144));

}  // namespace
}  // namespace hh
