/*
 * Follows platforms and the things standing on them, namely gates, lights, flags, obstacles and
 * the finish line, through use, return to the pool and reuse. Most tests take a platform from the
 * pool with Place, far from the character or at a known distance, and then drive it by calling its
 * methods or raising the game's static events. Because pooled objects are reused, many checks ask
 * whether state such as length, colour, scale or a spent trigger is reset.
 */
#include "content/WorldKit.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/Checkpoint.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/FinishBlock.h"
#include "game/track/MultiColorChanger.h"
#include "game/track/Obstacle.h"
#include "game/track/PathLight.h"
#include "game/track/PlatformV2.h"
#include "game/track/SplineHelper.h"
#include "support/CourseTest.h"

namespace hh {
namespace {

class PlatformV2Test : public CourseTest {
protected:
    // The object stays in use until the caller or a later sweep returns it to the pool.
    static SceneObject& Place(std::string_view name, const Vec3& position) {
        SceneObject& object = *ObjectPool::Instance().GetItemFromPool(GameTags::EnvBlock, name);
        object.SetPosition(position);
        return object;
    }

    // Colours come in the order of the gates below the platform. For PlatformGate2 the last one is
    // the gate on the right.
    static std::vector<BlockColor> GateColors(const SceneObject& platform) {
        std::vector<BlockColor> colors;
        for (const auto* gate : platform.GetAllInChildren<ColorChanger>()) colors.push_back(gate->GetChangeCol());
        return colors;
    }
};

TEST_F(PlatformV2Test, ReturnsOnceTheCharacterIsWellPastItAndGetsItsLengthBack) {
    LoadCourse("PlatformClassic");
    const auto& platform = course->Require<PlatformV2>();
    const float length = platform.GetLength();
    const float authoredLength = Place("PlatformClassic", {500, 0, 0}).Require<PlatformV2>().GetLength();
    // The check on the restored length further down would prove nothing if laying the platform had
    // not changed it.
    ASSERT_NE(length, authoredLength);

    RunUp(30);
    ASSERT_TRUE(RunUntil([&] { return !course->IsActiveSelf(); }));
    // The platform is given back 15 beyond its end, not at the end itself.
    EXPECT_NEAR(Progress(), length + 15, 1.1f);
    // Still readable after the return, because the pool switches the object off and does not
    // destroy it.
    EXPECT_FLOAT_EQ(platform.GetLength(), authoredLength);
    EXPECT_EQ(platform.GetNextSpline(), nullptr);
    EXPECT_NE(EnvironmentGenerator::Instance().QueuedPlatforms().front(), course);

    // The sweep of a scene load gives the platforms still ahead their lengths back as well.
    const auto& queued = EnvironmentGenerator::Instance().QueuedPlatforms();
    const auto lengthened = std::ranges::find_if(queued, [&](const Ref<SceneObject>& ahead) {
        return ahead->Name() == "PlatformClassic" && ahead->Require<PlatformV2>().GetLength() != authoredLength;
    });
    ASSERT_NE(lengthened, queued.end());
    // Copied out of the queue first, so the handle does not depend on what the sweep does to the
    // queue that the iterator points into.
    const Ref<SceneObject> ahead = *lengthened;
    ObjectPool::Instance().DisablePoolItems();
    EXPECT_FLOAT_EQ(ahead->Require<PlatformV2>().GetLength(), authoredLength);
}

TEST_F(PlatformV2Test, LightsAndFlagsAnswerTheCharacterAndGoBackWithThePlatform) {
    Boot();
    // Switched on before the platform is initialised and its checkpoints are made.
    ABTestManager::Instance().ComboScore = true;
    int checkpoints = 0;
    PlatformV2::EventOnCheckpointReached.Subscribe(&listener, [&] { ++checkpoints; });
    SceneObject& object = Place("ObstacleSlalom", {500, 0, 400});  // 120 long
    auto& platform = object.Require<PlatformV2>();
    platform.Initialize({.platformNumber = 50, .platformType = PlatformType::Obstacle});
    // Reaching the end counts only once the checkpoints exist, so this first call raises nothing.
    platform.OnEndSplineReached();
    EXPECT_EQ(checkpoints, 0);
    platform.GenerateCheckpoints();
    platform.OnEndSplineReached();
    EXPECT_EQ(checkpoints, 1);

    const auto& light = *object.GetInChildren<PathLight>();
    const auto& lamp = light.Object().Require<MeshRenderer>();
    // The platform starts at 400 and is 120 long, so the light stands at its end, 520, and 9 to
    // the side of its middle.
    EXPECT_LT(glm::distance(light.Object().Position(), Vec3(509, 0.5f, 520)), 0.01f);
    // The light answers 60 before the end: 520 - 60 = 460, so it is off at 459 and on at 461.
    platform.UpdatePathLights(459);
    EXPECT_EQ(lamp.CurrentColor(), light.m_DisabledColor);
    platform.UpdatePathLights(461);
    EXPECT_EQ(lamp.CurrentColor(), light.m_ActiveColor);

    const auto& checkpoint = *object.GetInChildren<Checkpoint>();
    // The flag goes up later than the light, between 471 and 473, which is about 48 before the
    // end.
    platform.UpdateCheckPoints(471);
    EXPECT_FALSE(checkpoint.m_Flag->IsActiveSelf());
    platform.UpdateCheckPoints(473);
    EXPECT_TRUE(checkpoint.m_Flag->IsActiveSelf());

    // The light and the flag are pool items of their own and have to go back with the platform.
    // The lamp also returns to its disabled colour, so its next user does not find it lit.
    ObjectPool::Instance().ReturnItemToPool(&object);
    EXPECT_TRUE(light.Object().Require<PoolItem>().IsIdle());
    EXPECT_TRUE(checkpoint.Object().Require<PoolItem>().IsIdle());
    EXPECT_EQ(lamp.CurrentColor(), light.m_DisabledColor);
}

TEST_F(PlatformV2Test, TheFinishLineHearsTheBossEachTimeUntilTheCharacterHasCrossedOnce) {
    Boot();
    std::string crossings;
    // Drops the listeners that Boot has attached, so that a crossing is only recorded here and
    // does not set off the rest of the game.
    FinishBlock::onFinishLineCrossed.Clear();
    FinishBlock::onFinishLineCrossed.Subscribe(&listener, [&] { crossings += 'P'; });
    FinishBlock::onBossFinishLineCrossed.Subscribe(&listener, [&] { crossings += 'B'; });
    auto& finish = Place("PlatformFinish", {500, 0, 0}).Require<FinishBlock>();
    const auto cross = [&](GameTags tag) {
        SceneObject& visitor = Templates::Build("Visitor", [&](SceneObject& root) {
            root.SetTag(GetTagFor(tag));
            // Placed in the middle of the finish line's collider, so the visitor overlaps it from
            // the start without having to move.
            root.SetPosition(finish.Object().Require<Collider>().WorldBounds().Center());
            content::AddKinematicBody(root);
            content::AddSolid(root, Vec3(1));
        });
        Step(4);
        // Removed after each crossing, so that the next visitor is the only one inside the
        // collider.
        visitor.Destroy();
    };

    finish.Initialize({});
    // The boss is heard twice and Misc not at all. The first player is heard, and after that
    // neither the second player nor the boss, which gives "BBP".
    for (const GameTags tag :
         {GameTags::Boss, GameTags::Misc, GameTags::Boss, GameTags::Player, GameTags::Player, GameTags::Boss})
        cross(tag);
    // Initialising again lets the line report a crossing once more, which adds the final P.
    finish.Initialize({});
    cross(GameTags::Player);
    EXPECT_EQ(crossings, "BBPP");
}

TEST_F(PlatformV2Test, GatesShareOutTheirColoursByTheSeedAndAgreeInANearbyFever) {
    using enum BlockColor;
    Boot();
    const SceneObject& near = Place("PlatformGate3", {300, 0, 0});
    const SceneObject& far = Place("PlatformGate3", {340, 0, 0});
    const auto deal = [](const SceneObject& platform, const std::vector<BlockColor>& others) {
        // Seeded before each deal, so equal inputs must give equal colours whatever was drawn
        // before.
        Random::Shared().Seed(3);
        platform.GetInChildren<MultiColorChanger>()->Init(Color2, others, 1);
        return GateColors(platform);
    };
    EXPECT_THAT(deal(near, {}), testing::Each(Color2));
    // Three gates and two colours: the main colour fills the gate that is left over.
    EXPECT_THAT(deal(near, {Color4}), testing::UnorderedElementsAre(Color2, Color4, Color2));
    const auto dealt = deal(far, {Color3, Color1});
    EXPECT_THAT(dealt, testing::UnorderedElementsAre(Color1, Color2, Color3));
    EXPECT_EQ(deal(near, {Color3, Color1}), dealt) << "a used copy deals like a new one";

    GameManager::onFeverMode.Raise(true);
    // The fever reaches the gates at 300 and gives them all the main colour, while those at 340
    // keep what they were dealt.
    EXPECT_THAT(GateColors(near), testing::Each(Color2));
    EXPECT_EQ(GateColors(far), dealt);
}

TEST_F(PlatformV2Test, TheCharacterTakesTheColourOfTheOneGateThatItsMiddleIsIn) {
    LoadCourse("PlatformGate2", "ColorChanger");
    std::vector<BlockColor> changes;
    ColorChanger::onChangeColor.Subscribe(&listener, [&](BlockColor color, int) { changes.push_back(color); });
    const BlockColor right = GateColors(*course).back();
    RunUp();
    // Just right of the middle, where the character's body is wide enough to touch both gates. One
    // change, to the right gate's colour, is all that may be reported.
    ASSERT_TRUE(Drive({{0, 0.3f}}));
    EXPECT_THAT(changes, testing::ElementsAre(right));
}

TEST_F(PlatformV2Test, ObstaclesFoldNearTheCharacterAndStandAgainWhenReused) {
    Boot();
    SceneObject& platform = Place("ObstacleSlalom", {0, 0, 100});  // walls at 136, 172 and 208
    const auto walls = platform.GetAllInChildren<Obstacle>();
    GameManager::onRevive.Raise({.distanceInvolved = 150, .bufferTime = 10});
    // The collider goes off as soon as the event is raised, before any frame has run, and the
    // visible fold follows. With a distance of 150 the wall at 136 is reached and the one at 172
    // is not.
    EXPECT_FALSE(walls[0]->mainCol->IsEnabled());
    EXPECT_TRUE(walls[1]->mainCol->IsEnabled());
    RunFor(0.6);
    EXPECT_FLOAT_EQ(walls[0]->Object().LocalScale().y, 0.12f);

    // This wall opts out, so the fever folds its neighbour at 172 and leaves it standing.
    walls[2]->hideForFever = false;
    GameManager::onFeverMode.Raise(true);
    EXPECT_FALSE(walls[1]->mainCol->IsEnabled());
    EXPECT_TRUE(walls[2]->mainCol->IsEnabled());

    // In the middle of the fold.
    platform.SetActive(false);
    platform.SetActive(true);
    RunFor(0.6);
    // Switching the platform off has to cancel a fold in progress. A fold that carried on would
    // leave the reused wall flat and without its collider after these 0.6 s.
    EXPECT_TRUE(walls[1]->mainCol->IsEnabled());
    EXPECT_FLOAT_EQ(walls[1]->Object().LocalScale().y, 1);
}

}  // namespace
}  // namespace hh
