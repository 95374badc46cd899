#include "content/finish/FinishKit.h"
#include "content/track/RoadKit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/base/Tags.h"
#include "game/finish/MultiplierBrokenWall.h"
#include "game/finish/MultiplierWall.h"

namespace hh::content {
namespace {

/// Beyond those that the rules know of.
constexpr Layer kDebris{16};

/// The floor under it, which the tuning's "length" must match.
constexpr float kLength = 4;
constexpr float kThickness = 2.2f;
constexpr int kCourses = 6;
constexpr Vec3 kBrick{kRoadWidth / 4, 2, kThickness};
constexpr float kBevel = 0.22f;
/// With a typical hit's impulse, this throws a fragment at 15 to 25 units a second.
constexpr float kFragmentMass = 45;

struct Brick {
    Vec3 center;
    Vec3 size;
};

/// In a running bond: every other course begins and ends with half a brick.
std::vector<Brick> Bricks() {
    std::vector<Brick> bricks;
    for (int course = 0; course < kCourses; ++course) {
        for (int half = -(course % 2); half < 8; half += 2) {
            const float left = static_cast<float>(std::max(half, 0)) * kBrick.x / 2;
            const float right = static_cast<float>(std::min(half + 2, 8)) * kBrick.x / 2;
            bricks.push_back(
                {{(left + right - kRoadWidth) / 2, (static_cast<float>(course) + 0.5f) * kBrick.y, kLength / 2},
                 {right - left, kBrick.y, kBrick.z}});
        }
    }
    return bricks;
}

void ModelWhole(MeshBuilder& mesh) {
    Random random(11);
    for (const Brick& brick : Bricks()) {
        mesh.Paint(kWhite.Shaded(random.RangeF(0.8f, 1))).At(brick.center - kForward * random.RangeF(0, 0.2f));
        mesh.RoundedBox(brick.size - Vec3(0.12f), kBevel, 2);
    }
    const float height = kCourses * kBrick.y;
    mesh.Paint(kWhite.Shaded(0.45f))
        .At({0, height / 2, kLength / 2})
        .Box({kRoadWidth - 0.6f, height - 0.6f, kThickness - 0.6f});
}

void ModelPosts(MeshBuilder& mesh) {
    constexpr float kHeight = 3;
    mesh.Paint(kFinishPale).At({0, -0.4f, kLength / 2}).Box({kRoadWidth, 0.8f, kLength});
    for (const float side : {1.0f, -1.0f}) {
        const float x = side * (kRoadWidth / 2 + 1);
        mesh.Paint(kFinishPale).At({x, kHeight / 2 - 1, kLength / 2}).RoundedBox({2, kHeight + 2, 3.2f}, 0.3f);
        mesh.Paint(kFinishGold).At({x, kHeight + 0.7f, kLength / 2}).Sphere(0.9f);
    }
}

void AddFragment(SceneObject& parent, const Brick& brick) {
    const MeshPtr cube = SharedMesh("Finish/Brick", [](MeshBuilder& mesh) { mesh.RoundedBox(Vec3(1), kBevel); });
    cube->fixedBevel = kBevel;

    SceneObject& fragment = parent.AddChild("Fragment", brick.center);
    fragment.SetLayer(kDebris);
    auto& body = fragment.Add<RigidBody>();
    body.SetKinematic(true);
    body.mass = kFragmentMass;
    AddSolid(fragment, brick.size * 0.9f);
    AddModel(fragment, "Model", cube).Object().SetLocalScale(brick.size * 0.9f);
    fragment.Add<BrokenWallPart>();
}

ParticleSettings Dust() {
    return {.playOnEnable = true,
            .burst = 50,
            .emitter = ParticleSettings::Emitter::Sphere,
            .radius = 5,
            .lifetime = {0.4f, 0.8f},
            .speed = {8, 22},
            .size = {0.8f, 2.2f},
            .drag = 3,
            .look = ParticleSettings::Look::Disc,
            .startColor = Color::Hex(0xFFF6E6, 0.85f),
            .sizeOverLife = {{0, 1}, {1, 0}}};
}

MultiplierBrokenWall& AddBrokenWall(SceneObject& root) {
    SceneObject& broken = root.AddChild("Broken");
    broken.SetActive(false);
    SceneObject& fragments = broken.AddChild("Fragments");
    for (const Brick& brick : Bricks()) AddFragment(fragments, brick);
    AddEffect(broken, "Dust", Dust(), {0, 4, kLength / 2});

    const AnimationClip lean{.tracks = {{"Fragments", AnimationClip::Channel::Rotation, {{0, {}}, {1, {8, 0, 0}}}}}};
    broken.Add<Animator>(std::make_shared<StateMachine>(StateMachine{.states = {{"Whole"}, {"Wall_breaking", lean}}}));
    return broken.Add<MultiplierBrokenWall>();
}

void StyleTier(std::string_view name, const Color& color, float gloss) {
    const MaterialPtr material = Material::Shared(name);
    material->color = color;
    material->gloss = gloss;
    material->glow = 0.3f;
}

}  // namespace

void StyleWalls() {
    StyleTier("Materials/Wall/Brick", Color::Hex(0xE8845A), 0);
    StyleTier("Materials/Wall/Stone", Color::Hex(0xA9B7D6), 0.2f);
    StyleTier("Materials/Wall/Gold", kFinishGold, 0.8f);
    // The rubble tumbles over the floor and off its sides, and is in no piece's way.
    for (const Layer layer : {Layers::kDefault, Layers::kBlock}) Physics::SetLayersMeet(kDebris, layer, false);
}

void BuildWall(SceneObject& root) {
    // The body is the wall's alone, so that a piece which lands on the floor beside it does no damage.
    AddKinematicBody(root);
    SceneObject& base = AddTileBase(root, TileRun::Level);
    base.SetLocalScale({1, 1, kLength});
    AddKinematicBody(base);
    AddModel(root, "Posts", SharedMesh("Finish/WallPosts", ModelPosts));

    // Nothing flies over it: the tiles beyond count only once it is down.
    SceneObject& whole = AddModel(root, "Whole", SharedMesh("Finish/Wall", ModelWhole)).Object();
    AddSolid(whole, {kRoadWidth, kPenHeight, kThickness}, {0, kPenHeight / 2, kLength / 2});
    whole.Add<MultiplierWallVisual>();

    root.Add<MultiplierWall>().m_BrokenWall = AddBrokenWall(root);
}

}  // namespace hh::content
