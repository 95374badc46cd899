/*
 * Tests triggers, collisions, free bodies and casts at 50 frames a second, which makes a frame
 * 0.02 s long. Witnesses note each enter, exit and hit with the other object's name, and the tests
 * compare these notes with the path that a piece took. Frozen and kinematic pieces are moved by
 * setting their position, and a step must follow before the notes are read; free pieces are left
 * to the engine.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component {
public:
    std::vector<std::string> seen;

protected:
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Object().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        seen.push_back("hit " + collision.other.Object().Name());
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { hostOptions.framesPerSecond = 50; }

    static SceneObject& Box(const std::string& name, const Vec3& position, const Vec3& size, bool isTrigger = false) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        object.Add<BoxCollider>(size).SetTrigger(isTrigger);
        return object;
    }

    /// The body is above the collider, as it is on the game's blocks.
    static RigidBody& Piece(const Vec3& position) {
        SceneObject& object = SceneObject::Create("piece");
        object.SetPosition(position);
        auto& body = object.Add<RigidBody>();
        body.continuous = true;
        SceneObject& model = object.AddChild("piece");
        model.SetLocalScale({3, 0.2f, 2});
        // In the model's scaled space, so half a unit is 0.1 here: the box, 3 wide, 0.2 high and 2
        // deep, reaches from the body's height to 0.2 above it.
        model.Add<BoxCollider>().center = {0, 0.5f, 0};
        return body;
    }
};

TEST_F(PhysicsTest, AFastFrozenBodyMeetsThinThingsInTheOrderOfItsPath) {
    // Created in another order than they lie along the path, so that the order of the notes cannot
    // come from that of creation. `beside` starts at x = 2, while the piece reaches only to 1.5.
    Box("far", {0, 0, 6}, {2, 2, 0.05f}, true);
    Box("near", {0, 0, 3}, {2, 2, 0.05f}, true);
    Box("beside", {3, 0, 4}, {2, 2, 0.05f}, true);
    Box("wall", {0, 0, 8}, {2, 2, 0.05f});
    SceneObject& ball = SceneObject::Create("ball");
    ball.SetPosition({0, 0, 4.5f});
    ball.Add<SphereCollider>(0.3f).SetTrigger(true);
    RigidBody& runner = Piece({});
    runner.SetFrozen(true);
    auto& witness = runner.Object().Add<Witness>();
    Step(2);

    // One move carries the piece past everything. It overlaps none of the boxes at the start or at
    // the end, so only a sweep along the path can find them.
    runner.Object().SetPosition({0, 0, 12});
    Step(2);

    // Three triggers entered and left again, and one wall hit.
    ASSERT_EQ(witness.seen.size(), 7u);
    EXPECT_THAT(std::span(witness.seen).first(4), ElementsAre("enter near", "enter ball", "enter far", "hit wall"));
    // The wall is reported but does not hold a frozen body back.
    EXPECT_EQ(runner.Object().Position(), Vec3(0, 0, 12));
}

// The pieces of a stack move as one, and each meets only what lies at its own height.
TEST_F(PhysicsTest, EachPieceOfAFrozenStackMeetsWhatItsOwnPathCrosses) {
    Box("low", {0, 0.5f, 4}, {4, 1, 0.5f}, true);
    Box("high", {0, 8.5f, 6}, {4, 1, 0.5f}, true);
    Box("aside", {3.5f, 6, 5}, {2, 12, 0.5f}, true);
    std::vector<Witness*> witnesses;
    for (int i = 0; i < 6; ++i) {
        // The 0.1 puts the middle of each box at a height of 2 × i. Piece 0 thus reaches into
        // `low`, which spans 0 to 1, and piece 4, at 8, into `high`, which spans 8 to 9. `aside`
        // starts at x = 2.5, beyond the reach of every piece.
        RigidBody& piece = Piece({0, 2.0f * static_cast<float>(i) - 0.1f, 0});
        piece.SetFrozen(true);
        witnesses.push_back(&piece.Object().Add<Witness>());
    }
    Step(2);

    // All pieces move before the step, half a unit each, so the engine sees the stack move as a
    // whole.
    for (float z = 0.5f; z <= 10; z += 0.5f) {
        for (Witness* witness : witnesses) {
            witness->Object().SetPosition(witness->Object().Position() + Vec3(0, 0, 0.5f));
        }
        Step();
    }

    for (int i = 0; i < 6; ++i) {
        const std::vector<std::string> expected = i == 0   ? std::vector<std::string>{"enter low", "exit low"}
                                                  : i == 4 ? std::vector<std::string>{"enter high", "exit high"}
                                                           : std::vector<std::string>{};
        EXPECT_EQ(witnesses[static_cast<std::size_t>(i)]->seen, expected) << "piece " << i;
    }
}

TEST_F(PhysicsTest, ATouchLastsExactlyAsLongAsTheOverlapWhetherDeepOrShallow) {
    // Turned, so that it is 12 wide and 2 deep.
    Box("zone", {}, {2, 2, 12}, true).SetEulerAngles({0, 90, 0});
    RigidBody& runner = Piece({0, 0.5f, -4});
    // Leaves the sweep out, so that only the overlap at each position counts.
    runner.continuous = false;
    runner.SetFrozen(true);
    auto& witness = runner.Object().Add<Witness>();
    Step(2);

    // Its centre passes through the zone's middle, while it is 2 deep too.
    std::vector<float> seenAt;
    for (float z = -4; z <= 4; z += 0.25f) {
        runner.Object().SetPosition({0, 0.5f, z});
        Step();
        if (witness.seen.size() > seenAt.size()) seenAt.push_back(z);
    }

    EXPECT_THAT(witness.seen, ElementsAre("enter zone", "exit zone"));
    // Zone and piece each reach 1 from their centres, so they overlap while these are less than 2
    // apart. At -2 they merely touch, -1.75 is the first overlap, and 2 is the first position
    // without one.
    EXPECT_THAT(seenAt, ElementsAre(-1.75f, 2.0f));
}

TEST_F(PhysicsTest, AJumpAndLayersThatDoNotMeetTouchNothing) {
    Box("passed", {0, 0, 20}, Vec3(2), true);
    SceneObject& foreign = Box("foreign", {0, 0, 50}, Vec3(2), true);
    foreign.SetActive(false);
    foreign.SetLayer(Layer{5});
    foreign.SetActive(true);
    Physics::SetLayersMeet(Layer{5}, Layer{0}, false);
    RigidBody& runner = Piece({});
    runner.SetKinematic(true);
    auto& witness = runner.Object().Add<Witness>();
    Step(2);

    // `passed` lies on the way, so it would be noted if the move counted as a path. `foreign` lies
    // at the goal itself, where only the layers keep it from being noted.
    runner.Object().SetPosition({0, 0, 50});
    Step(2);

    EXPECT_THAT(witness.seen, IsEmpty());
}

TEST_F(PhysicsTest, AKickedStackLandsOnTheFloorAndComesToRest) {
    auto& floor = Box("floor", {0, -2, 200}, {200, 4, 600}).Add<Witness>();
    std::vector<Ref<RigidBody>> pieces;
    for (int i = 0; i < 60; ++i) {
        // The boxes are 0.2 high, so 0.225 leaves a small gap between them. The push grows with
        // the height: the lowest piece gets none, and the top one, at 13.275, gets 53.1.
        const float height = 0.225f * static_cast<float>(i);
        RigidBody& piece = Piece({0, height, 0});
        piece.AddImpulse(kForward * height * 4.0f);
        piece.AddTorqueImpulse(kRight * 50.0f);
        pieces.emplace_back(piece);
    }

    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(pieces, [](auto& piece) { return piece->IsResting(); }); }, 12));

    // The floor's top is at 0. A piece may sink in a little but not fall through.
    for (const auto& piece : pieces) EXPECT_GT(piece->Object().Position().y, -0.1f);
    EXPECT_GT(pieces.back()->Object().Position().z, 40);
    EXPECT_THAT(floor.seen, testing::Contains("hit piece"));
}

TEST_F(PhysicsTest, PiecesSetFreeStillMeetTriggersFrozenBodiesAndCasts) {
    Box("floor", {0, -2, 0}, {40, 4, 40});
    auto& tile = Box("tile", {0, 0.5f, 0}, {10, 1, 10}, true).Add<Witness>();
    std::vector<Ref<RigidBody>> heap;
    std::vector<Witness*> seen;
    for (int i = 0; i < 20; ++i) {
        RigidBody& piece = Piece({0, 4 + 0.5f * static_cast<float>(i), 0});
        piece.SetFrozen(true);
        heap.emplace_back(piece);
        seen.push_back(&piece.Object().Add<Witness>());
    }
    // The pieces are stepped while frozen, so that the engine already knows them as such when they
    // are set free.
    Step(2);
    for (const auto& piece : heap) piece->SetFrozen(false);
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(heap, [](auto& piece) { return piece->IsResting(); }); }, 10));

    // A piece that leaves the tile and comes back is noted again, so there may be more than 20.
    EXPECT_GE(std::ranges::count(tile.seen, "enter piece"), 20);
    for (const Witness* piece : seen) EXPECT_THAT(piece->seen, testing::Contains("enter tile"));
    // Starts 10 above the last piece, so that the cast comes down on the heap from outside.
    const Vec3 top = heap.back()->Object().Position() + Vec3(0, 10, 0);
    const auto hit = Physics::SphereCast(top, 0.1f, -kUp, 20, {Layer{0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "piece") << "casts still find the heap";
    EXPECT_THAT(Physics::Nearby(Bounds{top - Vec3(1, 20, 1), top}), testing::Contains(hit->collider));

    RigidBody& runner = Piece({-15, 0.05f, 0});
    runner.SetFrozen(true);
    auto& witness = runner.Object().Add<Witness>();
    Step(2);
    // Pushes a frozen piece along the floor from one side to the other, one unit a step, through
    // pieces that have come to rest.
    for (int x = -14; x <= 15; ++x) {
        runner.Object().SetPosition({x, 0.05f, 0});
        Step();
    }
    EXPECT_THAT(witness.seen, testing::Contains("hit piece"));
}

TEST_F(PhysicsTest, AFreeBodyGlidesInSlowMotionIgnoresItsParentAndCanBeTeleported) {
    SceneObject& carrier = SceneObject::Create("carrier");
    RigidBody& piece = Piece({});
    piece.Object().SetParent(&carrier);
    piece.SetGravity(false);
    piece.SetVelocity({0, 0, 10});
    Time::SetScale(0.2f);
    Step(12);

    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = piece.Object().Position();
        carrier.SetPosition({frame, 0, 0});
        Step();
        // At a fifth of the speed a frame lasts 0.004 s, in which 10 units a second make 0.04.
        // Each frame must show exactly that much, although the parent moves a whole unit in the
        // same frame.
        EXPECT_NEAR(glm::distance(piece.Object().Position(), before + Vec3(0, 0, 0.04f)), 0, 1e-3);
    }

    // Without gravity and with a velocity along z alone, the height changes only if the body
    // returns to its old place.
    piece.Object().SetPosition({0, 50, 0});
    Step(10);
    EXPECT_NEAR(piece.Object().Position().y, 50, 1e-3);

    piece.SetVelocity({});
    ASSERT_TRUE(RunUntil([&] { return piece.IsResting(); }, 3));
    const Vec3 resting = piece.Object().Position();
    // A body at rest might be left out of the updates that undo its parent's moves, so this case
    // is checked apart.
    carrier.SetPosition({40, 0, 0});
    Step(2);
    EXPECT_NEAR(glm::distance(piece.Object().Position(), resting), 0, 1e-3) << "nor does it follow it at rest";
}

TEST_F(PhysicsTest, CastsAndFallingBodiesFindMeshGroundAsItIsNow) {
    constexpr Layer kGround{1};
    SceneObject& road = SceneObject::Create("road");
    road.SetLayer(kGround);
    const MeshPtr mesh = road.Add<MeshCollider>(MeshBuilder().Plane({10, 10}).Build()).mesh;
    Box("other layer", {0, 2, 20}, Vec3(1));
    const auto cast = [&](float z) { return Physics::SphereCast({0, 5, z}, 1, -kUp, 100, {kGround}); };

    ASSERT_TRUE(cast(0));
    // The sphere starts at 5 and has a radius of 1, so it touches the ground after 4.
    EXPECT_NEAR(cast(0)->distance, 4, 0.1);
    // `other layer` stands here, but the cast asks for the road's layer only, and the road is
    // still too short.
    EXPECT_FALSE(cast(20));
    // Changes the mesh that the collider already holds. The casts must follow without a new
    // collider.
    mesh->SetData(MeshBuilder().Plane({10, 60}).Data());
    EXPECT_TRUE(cast(20));

    RigidBody& piece = Piece({0, 30, 10});
    RunFor(3);
    EXPECT_NEAR(piece.Object().Position().y, 0, 0.1);
    // Takes the ground away from under a piece that has landed, which must then start to fall
    // again.
    road.SetActive(false);
    RunFor(1);
    EXPECT_LT(piece.Object().Position().y, -5);
}

}  // namespace
}  // namespace hh
