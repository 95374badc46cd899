// The pool at the road's end that the boss falls into, and the chest that comes up in its place.
#include "content/Directions.h"
#include "content/WorldKit.h"
#include "content/boss/BossAnimations.h"
#include "content/boss/BossContent.h"
#include "content/finish/FinishKit.h"
#include "engine/animation/Animator.h"
#include "game/boss/BossChest.h"
#include "game/boss/BossMultiplierEnd.h"

namespace hh::content {
namespace {

// The pool is centred on x and runs from z = 0 at the road to z = 48 at the foot of the keep.
constexpr float kPoolWidth = 34;
constexpr float kPoolLength = 48;
// Just below y = 0, while the rims, 1.4 high and centred on 0, stand 0.7 above it.
constexpr float kSurface = -0.35f;
constexpr float kRimWidth = 2.4f;
/// Down into the sea, so that what sinks stays out of sight.
constexpr float kTubDepth = 16;
constexpr float kKeepHeight = 15;
constexpr float kKeepDepth = 8;

constexpr Color kStone = Color::Hex(0xDCD6F5);
constexpr Color kRoof = Color::Hex(0x8B5CFF);
constexpr Color kWood = Color::Hex(0xA85E2E);

/// One unit long. It pales towards the middle, where the boss comes down.
void ModelWater(MeshBuilder& mesh) {
    // Covers z from 0 to 1, and `BuildBossPool` stretches it to the pool's length. The grid of 8
    // by 8 provides the inner vertices that the colours below need.
    MeshData water = MeshBuilder().At({0, kSurface, 0.5f}).Plane({kPoolWidth, 1}, {8, 8}).Data();
    for (Vertex& vertex : water.vertices) {
        // Measured in shares of the width and the length, so the pale patch stretches with the
        // pool. Its centre, 0.35, is 16.8 units in from the road; at the side edges level with it
        // the value is 0.5 * 2 = 1, the full deep blue.
        const float outwards = glm::length(Vec2(vertex.position.x / kPoolWidth, vertex.position.z - 0.35f)) * 2;
        vertex.color = Lerp(Color::Hex(0x5FE0F7), Color::Hex(0x1C9BE6), outwards);
    }
    mesh.Append(water);
}

void ModelDuck(MeshBuilder& mesh, const Vec3& at, float yaw) {
    // Turns the offsets of head, beak and eyes, so that they stay on the side the body faces.
    const Quat turn = AngleAxis(yaw, kUp);
    mesh.Paint(Color::Hex(0xFFE14D)).At(at + kUp * 0.3f, {0, yaw, 0}, {1, 0.75f, 1.3f}).Sphere(1.1f);
    mesh.At(at + turn * Vec3(0, 1.5f, 0.7f)).Sphere(0.72f);
    mesh.Paint(Color::Hex(0xFF8A2B)).At(at + turn * Vec3(0, 1.35f, 1.45f), {0, yaw, 0}, {1, 0.4f, 1}).Sphere(0.42f, 8);
    for (const float side : kSides)
        mesh.Paint(kFinishInk).At(at + turn * Vec3(side * 0.36f, 1.72f, 1.25f)).Sphere(0.11f, 6);
}

void ModelTub(MeshBuilder& mesh) {
    constexpr float kSlab = 4;
    constexpr float kRimX = (kPoolWidth + kRimWidth) / 2;
    // The block's top comes to -0.45, a little under the water so that the two faces don't
    // coincide, and its bottom to -16.45, below the sea's surface at -12. In z it runs from -2.4,
    // the outer edge of the near rim, to 48, where the keep begins.
    mesh.Paint(kStone).At({0, kSurface - 0.1f - kTubDepth / 2, kPoolLength / 2 - kRimWidth / 2});
    mesh.Box({kPoolWidth + 2 * kRimWidth, kTubDepth, kPoolLength + kRimWidth});
    for (const float side : kSides) {
        // Twelve slabs of 4 fill the 48 units on each side, in alternating colours. A pool length
        // that isn't a multiple of the slab would push the last one into the keep.
        for (int i = 0; static_cast<float>(i) * kSlab < kPoolLength; ++i) {
            mesh.Paint(i % 2 == 0 ? kFinishPale : kRoof).At({side * kRimX, 0, (static_cast<float>(i) + 0.5f) * kSlab});
            mesh.RoundedBox({kRimWidth, 1.4f, kSlab}, 0.3f);
        }
        // The near rim is in two pieces, each from x = 9 to 19.4 on its side, which leaves a gap
        // of 18 in the middle for the boss to come through.
        mesh.Paint(kFinishPale).At({side * 14.2f, 0, -kRimWidth / 2}).RoundedBox({10.4f, 1.4f, kRimWidth}, 0.3f);
    }
    ModelDuck(mesh, {-9, kSurface, 24}, 140);
    ModelDuck(mesh, {8.5f, kSurface, 31}, -150);
    ModelDuck(mesh, {-12, kSurface, 9}, 100);
}

/// The boss's stronghold closes the view.
void ModelKeep(MeshBuilder& mesh) {
    // The middle of the keep's depth, which runs from 48 to 56. The wall reaches from -16, as deep
    // as the tub, up to 15.
    constexpr float kZ = kPoolLength + kKeepDepth / 2;
    mesh.Paint(kStone)
        .At({0, (kKeepHeight - kTubDepth) / 2, kZ})
        .Box({kPoolWidth, kKeepHeight + kTubDepth, kKeepDepth});
    // Seven battlements, 4.4 apart. Their lower edge is at 14.6, sunk 0.4 into the wall so that no
    // gap shows.
    for (int i = -3; i <= 3; ++i) {
        mesh.At({static_cast<float>(i) * 4.4f, kKeepHeight + 0.8f, kPoolLength + 1})
            .RoundedBox({2.6f, 2.4f, 2.4f}, 0.3f);
    }
    // A cylinder on its side over a box makes an arch.
    mesh.Paint(kFinishGold)
        .At({0, 5, kPoolLength}, {90, 0, 0})
        .Cylinder(5, 0.6f, 20)
        .At({0, 2, kPoolLength})
        .Box({10, 6, 0.6f});
    // The same arch, smaller but 0.9 deep against 0.6, so it stands 0.15 in front of the gold and
    // leaves just a golden frame to see.
    mesh.Paint(kFinishInk)
        .At({0, 5, kPoolLength}, {90, 0, 0})
        .Cylinder(4.2f, 0.9f, 20)
        .At({0, 2, kPoolLength})
        .Box({8.4f, 6, 0.9f});

    // Goes round the edge in order, starting at the top left; the point at (0, -2.2) cuts the
    // notch into the lower edge.
    constexpr std::array<Vec2, 5> kBanner{{{-1.6f, 3.5f}, {1.6f, 3.5f}, {1.6f, -3.5f}, {0, -2.2f}, {-1.6f, -3.5f}}};
    for (const float side : kSides) {
        const float x = side * (kPoolWidth / 2 + 1);
        mesh.Paint(kRoof).At({side * 9.5f, 9.5f, kPoolLength}).Extrude(kBanner, 0.4f);
        mesh.Paint(kFinishGold).At({side * 9.5f, 10.5f, kPoolLength}).Sphere(0.9f, 8);
        // The tower is 38 tall round y = 3, so it stands on -16 like the wall and ends at 22,
        // inside the wider collar. The roof continues from the collar's top at 23 to 31, where the
        // golden ball sits.
        mesh.Paint(kFinishPale).At({x, 3, kZ - 1}).Cylinder(4.4f, 38, 14).At({x, 22, kZ - 1}).Cylinder(5.2f, 2, 14);
        mesh.Paint(kRoof).At({x, 27, kZ - 1}).Cone(5.6f, 0, 8, 14);
        mesh.Paint(kFinishGold).At({x, 31, kZ - 1}).Sphere(0.8f, 8);
        mesh.Paint(kFinishInk).At({x, 16, kZ - 4.9f}).Capsule(0.9f, 3.6f, 8);
    }
}

void ModelRaft(MeshBuilder& mesh) {
    constexpr int kBeads = 16;
    constexpr float kRadius = 4;
    for (int i = 0; i < kBeads; ++i) {
        const float yaw = 360 * static_cast<float>(i) / kBeads;
        // Two beads to a stripe. The colours repeat every four beads, so the count has to be a
        // multiple of four for the ring to close without a double stripe.
        mesh.Paint(i / 2 % 2 == 0 ? kWhite : Color::Hex(0xFF4D7E));
        // The roll of 90 lays each capsule along the ring. They are about 1.6 apart and longer
        // than that, so they overlap into a closed tube.
        mesh.At(AngleAxis(yaw, kUp) * kForward * kRadius, {0, yaw, 90}).Capsule(0.85f, 3.1f, 10);
    }
    mesh.Paint(kFinishPale).At({}).Cylinder(kRadius, 0.6f, 16);
}

void ModelChest(MeshBuilder& mesh) {
    mesh.Paint(kWood).At({0, 1.2f, 0}).RoundedBox({5.2f, 2.4f, 3.4f}, 0.2f);
    mesh.Paint(kFinishGold).At({0, 2.25f, 0}).RoundedBox({5.5f, 0.4f, 3.7f}, 0.12f);
    for (const float side : kSides) mesh.At({side * 1.8f, 1.15f, 0}).RoundedBox({0.6f, 2.4f, 3.6f}, 0.12f);
    mesh.At({0, 1.8f, -1.8f}).RoundedBox({1.1f, 1.3f, 0.4f}, 0.18f);
    mesh.Paint(kFinishInk).At({0, 1.7f, -1.95f}).Capsule(0.15f, 0.6f, 6);

    // A fixed seed, so the coins don't lie differently from one run to the next.
    Random random(5);
    mesh.Paint(kFinishGold.Shaded(0.85f)).At({0, 2.3f, 0}, {}, {2.4f, 0.8f, 1.4f}).Sphere(1);
    for (int i = 0; i < 26; ++i) {
        // The coins are scattered flat and then raised according to their distance from the
        // middle: 3.15 there and 2.65 two units out, which follows the golden mound beneath them.
        const Vec3 spot = random.InsideUnitSphere() * Vec3(2.1f, 0, 1.1f);
        mesh.Paint(i % 2 == 0 ? kFinishGold : Color::Hex(0xFFE98A));
        mesh.At(spot + kUp * (3.15f - 0.25f * glm::length(spot)), random.InsideUnitSphere() * 35.0f)
            .Cylinder(0.42f, 0.14f, 8);
    }
}

/// Round its hinge, which is at the back.
void ModelLid(MeshBuilder& mesh) {
    // The hinge is the mesh's origin and the lid reaches from it to z = -3.4, so turning the
    // object round x opens it. `BuildBossChest` puts that origin at the chest's back edge, z =
    // 1.7.
    mesh.Paint(kWood).At({0, 0.6f, -1.7f}).RoundedBox({5.2f, 1.7f, 3.4f}, 0.75f, 3);
    mesh.Paint(kFinishGold).At({0, 0.1f, -1.7f}).RoundedBox({5.5f, 0.35f, 3.7f}, 0.12f);
    for (const float side : kSides) mesh.At({side * 1.8f, 0.65f, -1.7f}).RoundedBox({0.6f, 1.8f, 3.6f}, 0.28f, 2);
    mesh.Paint(Color::Hex(0xC22E55)).At({0, -0.2f, -1.7f}).Box({4.6f, 0.2f, 2.8f});
}

void AddTreasure(SceneObject& chest) {
    // The chest's clip finds this effect by its name. It hangs from the model, not from the raft
    // or the chest, so their bobbing and squashing don't tilt or stretch the fountain.
    ParticleSystem& coins = AddEffect(chest, "Treasure",
                                      {.duration = 1.8f,
                                       .burst = 30,
                                       .rate = 55,
                                       .coneAngle = 24,
                                       .radius = 1.2f,
                                       .lifetime = {1, 1.3f},
                                       .speed = {11, 18},
                                       .size = {0.55f, 0.85f},
                                       .acceleration = {0, -28, 0},
                                       .look = ParticleSettings::Look::Disc,
                                       .palette = {kFinishGold, Color::Hex(0xFFE98A), Color::Hex(0xFFAE1F)}},
                                      kUp * 3.0f, kUpwards);
    AddEffect(coins.Object(), "Glints",
              {.duration = 2.5f,
               .burst = 16,
               .rate = 14,
               .emitter = ParticleSettings::Emitter::Sphere,
               .radius = 2,
               .speed = {2, 7},
               .size = {0.8f, 1.7f},
               .spin = {-180, 180},
               .look = ParticleSettings::Look::Star,
               .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}});
}

}  // namespace

void BuildBossPool(SceneObject& root) {
    // Water has a material of its own, because gloss and glow set on the painted one would show on
    // the stone and wood too.
    const MaterialPtr wet = Material::Shared("Materials/PoolWater");
    wet->gloss = 0.5f;
    wet->glow = 0.4f;
    AddModel(root, "Water", SharedMesh("Boss/Water", ModelWater), wet).Object().SetLocalScale({1, 1, kPoolLength});
    AddModel(root, "Tub", SharedMesh("Boss/Tub", ModelTub));
    AddModel(root, "Keep", SharedMesh("Boss/Keep", ModelKeep)).castsShadows = false;
    AddDampingWall(root, {0, 0, kPoolLength + kKeepDepth / 2}, {2 * kPoolWidth, kKeepDepth});

    SceneObject& area = root.AddChild("Area");
    // The area has no mesh; its scale carries the size, 34 wide and 56 long with the keep
    // included.
    area.SetLocalScale({kPoolWidth, 1, kPoolLength + kKeepDepth});
    root.Add<BossMultiplierEnd>().m_AreaTransform = area;
}

void BuildBossChest(SceneObject& root) {
    SceneObject& model = root.AddChild("Model");
    // Raft, chest and lid are nested, so each carries what rides on it: the lid follows the
    // chest's rocking, and both follow the raft as it surfaces.
    SceneObject& raft = AddModel(model, "Raft", SharedMesh("Boss/Raft", ModelRaft)).Object();
    SceneObject& chest =
        AddModel(raft, "Chest", SharedMesh("Boss/Chest", ModelChest), PaintedMaterial(), kUp * 0.3f).Object();
    AddModel(chest, "Lid", SharedMesh("Boss/Lid", ModelLid), PaintedMaterial(), {0, 2.5f, 1.7f});
    AddTreasure(model);

    auto& visual = model.Add<BossChestVisual>();
    // The animator is on the model, above all the joints that its clips name.
    visual.m_Animator = model.Add<Animator>(ChestAnimations());
    root.Add<BossChest>().m_BossChestVisual = visual;
}

}  // namespace hh::content
