/*
 * Checks the breakable walls that close the multiplier chunks: how hits wear them down, how their
 * fragments fly, what a pooled wall keeps from its last use, and how a break opens the next chunk.
 * The runner is held still, so the walls are hit by thrown pieces or broken directly. A listener
 * counts the break events, and walls and pieces come from the shared object pool.
 */
#include "engine/core/DataNode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/base/ObjectPool.h"
#include "game/finish/Chunk.h"
#include "game/finish/MultiplierBrokenWall.h"
#include "game/finish/MultiplierWall.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/EnvironmentGenerator.h"
#include "support/RunwayTest.h"

namespace hh {
namespace {

class MultiplierWallTest : public RunwayTest {
protected:
    void SetUp() override {
        Prepare("MultiplierWall");
        Start();
        Player().SetZMove(0);
        MultiplierWall::EventOnBreak.Subscribe(&listener, [this](int) { ++breaks; });
    }

    static MultiplierWall& PutUpWall() {
        auto& wall = ObjectPool::Instance().Take<MultiplierWall>(GameTags::Misc, "MultiplierWall");
        wall.Object().SetPosition(kStart + kForward * 200.0f);
        wall.Init();
        wall.SendWallData(BreakableWallData(DataNode::Parse(
            R"({"material": "Materials/Wall/Brick", "health": 10, "resistance": 10, "score": 20, "length": 4})",
            "wall")));
        return wall;
    }

    void ThrowAt(const MultiplierWall& wall, float speed) {
        ColorBlock& piece = LayAhead(0);
        // The piece starts 3 in front of the wall. At speed 30 it covers 7.5 in the quarter second
        // below, enough to hit before it goes back to the pool.
        piece.Object().SetPosition(wall.GetAreaPos() + Vec3(0, 5, -3));
        piece.mainCol->SetTrigger(false);
        auto& body = piece.Object().Require<RigidBody>();
        // Without continuous collision a fast piece could pass through the wall between two
        // physics steps. At speed 110 it moves almost 2 in a sixtieth of a second.
        body.continuous = true;
        body.SetKinematic(false);
        body.SetVelocity(kForward * speed);
        RunFor(0.25);
        ObjectPool::Instance().ReturnItemToPool(&piece.Object());
    }

    static std::vector<BrokenWallPart*> Fragments(const MultiplierWall& wall) {
        return wall.Object().GetAllInChildren<BrokenWallPart>(SceneObject::Search::All);
    }

    int breaks = 0;
};

TEST_F(MultiplierWallTest, HitsWearItDownByTheirSpeedAndItBreaksOnce) {
    MultiplierWall& wall = PutUpWall();
    // A hit at speed 30 against a resistance of 10 takes 3 from the health of 10. Three hits leave
    // 1, which is why 0.9 does not break the wall and 1.1 does.
    for (int hit = 0; hit < 3; ++hit) ThrowAt(wall, 30);
    EXPECT_EQ(breaks, 0);
    EXPECT_FALSE(wall.WillBreak(0.9f));
    EXPECT_TRUE(wall.WillBreak(1.1f));

    ThrowAt(wall, 30);
    EXPECT_EQ(breaks, 1);
    // A hit on a broken wall raises no second event and pays no second score, so the total stays
    // at 20.
    ThrowAt(wall, 30);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(ScoringSystem::Instance().SessionScore(), 20);
}

TEST_F(MultiplierWallTest, FragmentsFlyAwayFromTheHitAtOneSpeed) {
    MultiplierWall& wall = PutUpWall();
    const Vec3 hit = wall.GetAreaPos() + kUp * 3.0f;
    wall.Break(hit, 4);
    ASSERT_FALSE(Fragments(wall).empty());
    for (const BrokenWallPart* fragment : Fragments(wall)) {
        const auto& body = fragment->Object().Require<RigidBody>();
        // The push is the same for each fragment and points straight away from the hit. Dividing
        // by the mass gives the speed: a mass of 10 would leave at 100.
        const Vec3 expected = Normalized(fragment->Object().Position() - hit) * 1000.0f / body.mass;
        EXPECT_LT(glm::distance(body.Velocity(), expected), 1e-3);
    }
}

TEST_F(MultiplierWallTest, AReusedWallIsWholeAndOutlastsItsLastTimer) {
    MultiplierWall& wall = PutUpWall();
    SceneObject& fragment = Fragments(wall).back()->Object();
    const Vec3 place = fragment.LocalPosition();
    wall.Break(wall.GetAreaPos(), 4);
    RunFor(15);
    ObjectPool::Instance().ReturnItemToPool(&wall.Object());

    // The pool must hand back the very same wall, or the checks on its old fragment would prove
    // nothing.
    ASSERT_EQ(&PutUpWall(), &wall);
    EXPECT_EQ(fragment.LocalPosition(), place);
    EXPECT_EQ(fragment.LocalRotation(), Quat());
    // One hit at 110 takes 11, more than the full health of 10.
    ThrowAt(wall, 110);
    EXPECT_EQ(breaks, 2);
    // The fragments stay free for about 20 s after a break. The first break was 15 s before the
    // reuse, so a timer left over from it would have stopped them some 5 s into this wait.
    RunFor(19);
    EXPECT_TRUE(fragment.Require<RigidBody>().IsFree());
    RunFor(1.5);
    EXPECT_FALSE(fragment.Require<RigidBody>().IsFree());
}

TEST_F(MultiplierWallTest, EachBreakOpensTheNextChunk) {
    auto& generator = EnvironmentGenerator::Instance();
    while (generator.MultiplierChunks().empty()) {
        // The row is laid once the finish is among the platforms ahead.
        if (generator.QueuedPlatforms().size() == EnvironmentGenerator::maxBlocksInQ) {
            // The runner does not move, so platforms are handed back from the front by hand. That
            // makes room in the full queue and lets the generator lay further ahead.
            generator.ReturnEnvBlock(*generator.QueuedPlatforms().front());
        }
        Step();
    }
    RunFor(1);

    const auto& chunks = generator.MultiplierChunks();
    ASSERT_EQ(chunks.size(), 4);
    EXPECT_FALSE(chunks[2]->IsActive());
    for (std::size_t next = 1; next < chunks.size(); ++next) {
        // The cast is to a reference, so it throws if a chunk ends in something other than a wall.
        auto& wall = dynamic_cast<MultiplierWall&>(*chunks[next - 1]->ChunkEnd());
        wall.Break(wall.GetAreaPos(), 1);
        EXPECT_EQ(generator.CurrentChunkIndex(), next);
        EXPECT_TRUE(chunks[next]->IsActive());
    }
}

}  // namespace
}  // namespace hh
