/*
 * Lays the sea below the road and sets islands and boats in it. The water is one patch of limited
 * size that hangs from an anchor following the camera, while the landmarks belong to the sea
 * itself and stay where they are put along the whole world length. Landmarks are chosen by index
 * and placed with a fixed seed, so that the sea comes out the same each time. The models rely on
 * the water lying near their own height zero.
 */
#include <array>

#include "content/scenery/SceneryKit.h"
#include "game/base/ABTestManager.h"
#include "game/scenery/Rotators.h"
#include "game/scenery/SceneryMarkers.h"
#include "game/scenery/WaterFollower.h"
#include "game/scenery/Waves.h"

namespace hh::content::scenery {
namespace {

// Used twice: the waves are scaled by it, and the anchor is lowered by half of it.
constexpr float kWaveHeight = 1.6f;

/// Fine under the camera and coarse towards the horizon, which keeps the waves cheap to move.
void ModelSurface(MeshBuilder& mesh) {
    constexpr float kReach = 900;
    MeshData surface = MeshBuilder().Plane({2, 2}, {22, 22}).Data();
    for (Vertex& vertex : surface.vertices) {
        const Vec3 p = vertex.position;
        // The plane runs from -1 to 1, and the fifth power keeps the sign and leaves the edge at
        // 1. Near the middle the linear part rules: 0.1 lands at about 12.6, whereas 0.9 lands at
        // about 570 and 1 at the full 900.
        vertex.position = (p * 0.14f + p * p * p * p * p * 0.86f) * kReach;
    }
    mesh.Append(surface);
}

/// A low dome, from under the waves up to `height`.
void ModelMound(MeshBuilder& mesh, const Vec3& at, float radius, float height, const Color& color) {
    // From the foot up to the axis, where the radius of 0 closes the top. The foot stays open, as
    // it lies 1 below the mound's base.
    const std::array<Vec2, 5> profile{{{radius * 1.08f, -1},
                                       {radius, height * 0.3f},
                                       {radius * 0.8f, height * 0.75f},
                                       {radius * 0.45f, height * 0.95f},
                                       {0, height}}};
    mesh.Paint(color).At(at).Lathe(profile, 14);
}

void ModelShore(MeshBuilder& mesh, float radius) {
    // The pale disc ends at 0.5, and the sand above it has a height of 0.51 at `radius`, so a rim
    // 1.6 wide stays in sight around the beach.
    mesh.Paint(Color::Hex(0xF2FDFF)).At({0, -0.2f, 0}).Cylinder(radius + 1.6f, 1.4f, 18);
    ModelMound(mesh, {}, radius, 1.7f, kSand);
}

void ModelRock(MeshBuilder& mesh, const Vec3& at, float size) {
    mesh.Paint(kStone).At(at, {14, at.x * 40, 20}).RoundedBox(Vec3(1.2f, 1, 1) * size, size * 0.28f);
}

void ModelPalmIsland(MeshBuilder& mesh) {
    ModelShore(mesh, 10);
    ModelMound(mesh, {1, 1, 1}, 6, 1.5f, kGrass);
    ModelPalm(mesh, {-1.5f, 2, 0}, 7, -70);
    ModelPalm(mesh, {3, 2, 2}, 5.4f, 100);
    ModelRock(mesh, {-6, 1.3f, -5}, 2.2f);
}

void ModelLighthouseIsland(MeshBuilder& mesh) {
    ModelShore(mesh, 13);
    ModelMound(mesh, {0, 1, 0}, 9.5f, 1.6f, kGrass);
    for (int band = 0; band < 4; ++band) {
        const auto up = static_cast<float>(band);
        mesh.Paint(band % 2 == 0 ? kCream : kRose).At({-3, 2.7f + up * 1.3f, 0});
        // Each band is as wide at its top as the next one at its foot: 1.55 for the first two.
        // They are 1.3 high and 1.3 apart, so the tower tapers without steps.
        mesh.Cone(1.7f - up * 0.15f, 1.55f - up * 0.15f, 1.3f, 10);
    }
    mesh.Paint(kCream).At({-3, 7.35f, 0}).Cylinder(1.6f, 0.25f, 10);
    mesh.Paint(kButter).At({-3, 7.9f, 0}).Cylinder(0.85f, 1, 8);
    mesh.Paint(kRose).At({-3, 8.9f, 0}).Cone(1.3f, 0, 1, 10);
    ModelHouse(mesh, {2.5f, 2, -1}, {3.6f, 3.2f, 4.4f}, kCream, kRose);
    ModelTree(mesh, {3, 2, 5}, 5, kLeaf);
    ModelRock(mesh, {9, 1.2f, -7}, 2.6f);
    ModelRock(mesh, {-10, 1.2f, -4}, 2);
}

void ModelHull(MeshBuilder& mesh, float length, const Color& color) {
    static constexpr std::array<Vec2, 7> kDeck{
        {{-0.15f, -0.5f}, {0.15f, -0.5f}, {0.19f, 0}, {0.13f, 0.3f}, {0, 0.55f}, {-0.13f, 0.3f}, {-0.19f, 0}}};
    // The outline is drawn upright and laid flat by the pitch of 90, which turns its y into the
    // boat's z. Only the outline is scaled by the length: a boat of 8 is 8.4 long and about 3
    // wide, but the hull stays 2 deep.
    mesh.Paint(color).At({0, 0.2f, 0}, {90, 0, 0}, {length, length, 1}).Extrude(kDeck, 2);
    mesh.Paint(kCream).At({0, 1.3f, 0}, {90, 0, 0}, {length * 1.06f, length * 1.04f, 1}).Extrude(kDeck, 0.3f);
}

void ModelSailboat(MeshBuilder& mesh) {
    static constexpr std::array<Vec2, 3> kMainsail{{{0.2f, 2.2f}, {3.6f, 2.2f}, {0.2f, 8.6f}}};
    static constexpr std::array<Vec2, 3> kJib{{{-0.2f, 2}, {-0.2f, 7.2f}, {-3, 2}}};
    ModelHull(mesh, 8, kRose);
    mesh.Paint(kWood).At({0, 5, 0}).Cylinder(0.13f, 7.6f, 5);
    mesh.Paint(kWhite).At({}, {0, 75, 0}).Extrude(kMainsail, 0.1f).Paint(kButter).Extrude(kJib, 0.1f);
}

void ModelSteamer(MeshBuilder& mesh) {
    ModelHull(mesh, 15, kLilac);
    mesh.Paint(kCream).At({0, 2.6f, -0.5f}).RoundedBox({3.8f, 2.6f, 8}, 0.4f);
    // One box shows through the long sides and the other through the ends, each by 0.05.
    mesh.Paint(kGlass).At({0, 2.9f, -0.5f}).Box({3.9f, 0.9f, 6.6f}).Box({2.8f, 0.9f, 8.1f});
    mesh.Paint(kPeach).At({0, 5, 1}).Cylinder(0.75f, 2.6f, 8).At({0, 5, -1.6f}).Cylinder(0.75f, 2.6f, 8);
}

void ModelPaddleWheels(MeshBuilder& mesh) {
    for (const float x : {-3.6f, 3.6f}) {
        mesh.Paint(kRose).At({x, 0, 0}, {0, 0, 90}).Cylinder(1.5f, 1, 10).Paint(kCream);
        // Each bar runs right through the axle, so three of them make six paddles, 60 degrees
        // apart.
        for (const float angle : {0.0f, 60.0f, 120.0f}) mesh.At({x, 0, 0}, {angle, 0, 0}).Box({1.3f, 4.2f, 0.25f});
    }
}

SceneObject& AddLandmark(SceneObject& parent, int index) {
    // Seven indices make a round: 0, 3 and 5 fall to the palm island.
    switch (index % 7) {
        case 1:
            return AddProp(parent, "LighthouseIsland", ModelLighthouseIsland).Object();
        case 2:
        case 4:
            return AddProp(parent, "Sailboat", ModelSailboat).Object();
        case 6: {
            SceneObject& boat = AddProp(parent, "Steamer", ModelSteamer).Object();
            AddProp(boat, "PaddleWheels", ModelPaddleWheels, LandMaterial(), {0, 1.3f, 0})
                .Object()
                .Add<VehicleWheels>()
                .dir = 0.2f;
            return boat;
        }
        default:
            return AddProp(parent, "PalmIsland", ModelPalmIsland).Object();
    }
}

/// All of them are lower than the road, which may wander over any. Most lie to the left, where the camera looks.
void AddLandmarks(SceneObject& sea) {
    constexpr float kSpacing = 42;
    constexpr std::array<float, 5> kLanes{-42, -92, 48, -58, -150};
    Random random(3);
    for (int i = 0; static_cast<float>(i) * kSpacing < kWorldLength; ++i) {
        SceneObject& landmark = AddLandmark(sea, i);
        // Five lanes against a round of seven kinds: the same kind returns to the same lane only
        // after 35 landmarks. Index 6 is a steamer in the lane at -92, give or take 8.
        const float x = kLanes[i % kLanes.size()] + random.RangeF(-8, 8);
        landmark.SetLocalPosition({x, 0, 66 + static_cast<float>(i) * kSpacing});
        landmark.SetLocalEulerAngles({0, random.RangeF(30, 110), 0});
    }
}

}  // namespace

void AddSea(SceneObject& scene, Camera& camera) {
    SceneObject& sea = scene.AddChild("Sea", {0, kSeaLevel, 0});
    sea.Add<WaterFollower>();

    const MaterialPtr water = Material::Shared("Materials/Water");
    water->shading = Shading::Water;
    // The surface moves with this anchor and not by itself, which leaves its own transform to the
    // components added below.
    SceneObject& anchor = AddCameraFollower(sea, "WaterAnchor", camera, {0, -kWaveHeight / 2, 50});
    SceneObject& surface = AddProp(anchor, "Water", ModelSurface, water).Object();
    // The waves copy the mesh's data before they first move it.
    surface.Require<MeshRenderer>().mesh->drawnOnly = false;
    surface.Add<LPWWaterChunk>();
    auto& waves = surface.Add<Waves>();
    waves.scale = kWaveHeight;
    waves.speed = 0.35f;
    waves.resolution = 55;

    // The ground strips of that cohort would bury them.
    if (!ABTestManager::Instance().FigurativeEnvironment) AddLandmarks(sea);
}

}  // namespace hh::content::scenery
