#include "content/Directions.h"
#include "content/finish/FinishKit.h"
#include "content/scenery/SceneryKit.h"
#include "content/track/RoadKit.h"
#include "engine/render/WorldText.h"
#include "game/base/Tags.h"
#include "game/finish/ScoreMultiplierEnd.h"
#include "game/finish/ScoreMultiplierPlatform.h"

namespace hh::content {
namespace {

constexpr float kFloorThickness = 8;
constexpr float kSlabThickness = 0.8f;
constexpr float kRailWidth = 0.8f;
/// Up to the sign's lower edge: any higher, and it would haze the signs behind it.
constexpr float kCurtainHeight = 3.7f;
constexpr float kStepReach = 8;
constexpr float kEndZoneLength = 36;
constexpr float kBoardHeight = 13;
constexpr Color kBoardPurple = Color::Hex(0x5B2FD6);

/// A level tile lights for a piece that flies over it. A step lights only for one that gets close.
float TriggerHeight(TileRun run) { return run == TileRun::Level ? kPenHeight : kStepReach; }

/// One unit wide and long, and white, for the tile to stretch and colour. The darker rim sets it off from the next.
void ModelSlab(MeshBuilder& mesh) {
    mesh.Paint(kWhite.Shaded(0.8f)).At({0, -kSlabThickness / 2 - 0.03f, 0.5f}).Box({1, kSlabThickness, 0.97f});
    mesh.Paint(kWhite).At({0, 0, 0.5f}).Plane({0.93f, 0.87f});
}

/// One unit long. A step's support has to reach the water from however high it stands.
MeshPtr BaseMesh(TileRun run) {
    return SharedMesh(run == TileRun::Level ? "Finish/Base" : "Finish/StepBase", [run](MeshBuilder& mesh) {
        const float depth = run == TileRun::Level ? 14 : 90;
        mesh.Paint(kFinishInk).At({0, -1.3f, 0.5f}).Box({kRoadWidth, 2, 1});
        mesh.Paint(kFinishPale.Shaded(0.85f)).At({0, -2 - depth / 2, 0.5f}).Box({kRoadWidth * 0.6f, depth, 0.3f});
        for (const float side : {1.0f, -1.0f}) {
            mesh.Paint(kFinishPale).At({side * (kRoadWidth + kRailWidth) / 2, -0.5f, 0.5f}).Box({kRailWidth, 2.4f, 1});
        }
    });
}

/// A pane that fades towards the floor.
void ModelCurtain(MeshBuilder& mesh) {
    constexpr float kHalf = kRoadWidth / 2;
    MeshData pane = MeshBuilder()
                        .Quad({-kHalf, 0, 0}, {-kHalf, kCurtainHeight, 0}, {kHalf, kCurtainHeight, 0}, {kHalf, 0, 0})
                        .Data();
    for (Vertex& vertex : pane.vertices) vertex.color.a = vertex.position.y > 0 ? 1.0f : 0.15f;
    mesh.Append(pane);
}

/// Behind the standing label. It is low enough for the camera that follows the kick to see the next one over it.
/// Its back is left out: the camera sees a sign from before it, and never from five times further aside than ahead,
/// as a face within 12 degrees of looking straight back would need.
void ModelSign(MeshBuilder& mesh, float detail) {
    constexpr float kHeight = 5;
    MeshBuilder sign;
    sign.Coarsen(detail);
    sign.Paint(kFinishPale).At({0, kHeight, 0.1f}, {}, {1, 1, 0.1f}).RoundedBox({7.2f, 3.1f, 3}, 1.1f, 3);
    sign.Paint(kBoardPurple).At({0, kHeight, -0.1f}, {}, {1, 1, 0.1f}).RoundedBox({6.7f, 2.6f, 3}, 0.9f, 3);
    mesh.Append(scenery::WithoutFaces(sign.Data(), [](const Vec3& normal) { return normal.z > 0.98f; }));
}

MeshRenderer& AddFloor(SceneObject& root) {
    const MaterialPtr material = Material::Shared("Materials/MultiplierTile");
    material->glow = 0.35f;
    MeshRenderer& floor = AddModel(root, "Floor", SharedMesh("Finish/Slab", ModelSlab), material);
    floor.Object().SetLocalScale({kRoadWidth, 1, 1});
    floor.castsShadows = false;
    return floor;
}

MeshRenderer& AddCurtain(SceneObject& root) {
    const MaterialPtr material = Material::Shared("Materials/MultiplierCurtain");
    material->shading = Shading::Unlit;
    material->blend = Blend::Alpha;
    material->doubleSided = true;
    MeshRenderer& curtain = AddModel(root, "Curtain", SharedMesh("Finish/Curtain", ModelCurtain), material);
    curtain.castsShadows = false;
    MeshRenderer& sign =
        AddModel(curtain.Object(), "Sign", SharedMesh("Finish/Sign", [](MeshBuilder& mesh) { ModelSign(mesh, 1); }));
    sign.castsShadows = false;
    sign.farMesh = SharedDrawnMesh("Finish/FarSign", [](MeshBuilder& mesh) { ModelSign(mesh, 0.5f); });
    sign.farDistance = kFarFinish;
    return curtain;
}

WorldText& AddLabel(SceneObject& root, std::string name, float fontSize, const Vec3& position = {}) {
    auto& label = root.AddChild(std::move(name), position).Add<WorldText>();
    label.fontSize = fontSize;
    label.style = {.outlineColor = kFinishInk, .outlineWidth = 0.08f};
    return label;
}

ParticleSettings Burst(int count, FloatRange speed) {
    ParticleSettings settings = ConfettiSettings();
    settings.burst = count;
    settings.speed = speed;
    settings.radius = 5;
    return settings;
}

ParticleSettings Dust() {
    return {.burst = 10,
            .maxParticles = 10,
            .coneAngle = 70,
            .radius = 1,
            .lifetime = {0.35f, 0.6f},
            .speed = {5, 11},
            .size = {0.6f, 1.1f},
            .spin = {-180, 180},
            .drag = 3,
            .look = ParticleSettings::Look::Star,
            .sizeOverLife = {{0, 1}, {1, 0.2f}}};
}

/// The board that closes the end zone, and the rings on its floor.
void ModelEndZone(MeshBuilder& mesh) {
    const float width = kRoadWidth + 2 * kRailWidth;
    mesh.Paint(kFinishGold).At({0, kBoardHeight / 2 - 1, kEndZoneLength + 1});
    mesh.RoundedBox({width, kBoardHeight + 2, 2}, 0.8f, 3);
    mesh.Paint(kBoardPurple).At({0, kBoardHeight / 2, kEndZoneLength + 0.4f});
    mesh.RoundedBox({width - 2.4f, kBoardHeight - 2.4f, 1.4f}, 0.5f, 3);
    for (int i = -4; i <= 4; ++i) {
        mesh.Paint(kWhite).At({static_cast<float>(i) * 2, kBoardHeight - 0.6f, kEndZoneLength}).Sphere(0.36f, 8);
    }
    for (int ring = 0; ring < 4; ++ring) {
        const auto step = static_cast<float>(ring);
        mesh.Paint(ring % 2 == 0 ? kFinishPale : Color::Hex(0xFF8A2B))
            .At({0, 0.01f + 0.02f * step, kEndZoneLength / 2});
        mesh.Cylinder(7.4f - 1.9f * step, 0.04f, 32);
    }
}

}  // namespace

SceneObject& AddTileBase(SceneObject& root, TileRun run) {
    SceneObject& base = AddModel(root, "Base", BaseMesh(run)).Object();
    base.SetTag(GetTagFor(GameTags::EnvBlock));
    base.SetLayer(Layers::kGround);
    // It runs on under the next tile, or a hard landing would wedge pieces into the seam.
    AddSolid(base, {kRoadWidth, kFloorThickness, 2}, {0, -kFloorThickness / 2, 1});
    AddSideWalls(base, 0, 1);
    return base;
}

void BuildMultiplierTile(SceneObject& root, TileRun run) {
    auto& tile = root.Add<ScoreMultiplierPlatform>();
    tile.Trigger = AddTrigger(root, {kRoadWidth, TriggerHeight(run), 1}, {0, TriggerHeight(run) / 2, 0});
    tile.MainMR = AddFloor(root);
    tile.WallMR = AddCurtain(root);
    tile.MultText = AddLabel(root, "Multiplier", 26);
    tile.FX = AddEffect(root, "Chosen", Burst(140, {16, 34}), {0, 0.5f, 5}, kUpwards);
    tile.BaseObj = AddTileBase(root, run);
    tile.BaseScript = tile.BaseObj->Add<ScoreMultiplierBase>();
    tile.BaseScript->colFX = AddEffect(root, "Landing", Dust(), {}, kUpwards);
}

void BuildEndZone(SceneObject& root, TileRun run) {
    auto& zone = root.Add<ScoreMultiplierEnd>();
    AddTrigger(root, {kRoadWidth, TriggerHeight(run), kEndZoneLength}, {0, TriggerHeight(run) / 2, kEndZoneLength / 2});

    MeshRenderer& floor = AddFloor(root);
    floor.properties.color = kFinishGold;
    floor.Object().SetLocalScale({kRoadWidth, 1, kEndZoneLength});
    zone.m_AreaTransform = floor.Object();
    AddTileBase(root, run).SetLocalScale({1, 1, kEndZoneLength});

    constexpr float kBackWallThickness = 20;
    MeshRenderer& board = AddModel(root, "Board", SharedDrawnMesh("Finish/EndZone", ModelEndZone));
    board.farMesh = SharedDrawnMesh("Finish/FarEndZone", [](MeshBuilder& mesh) { ModelEndZone(mesh.Coarsen(0.5f)); });
    board.farDistance = kFarFinish;
    AddDampingWall(root, {0, 0, kEndZoneLength + kBackWallThickness / 2}, {2 * kRoadWidth, kBackWallThickness});
    zone.m_bonusText = AddLabel(root, "Bonus", 40, {0, 8.4f, kEndZoneLength - 0.5f});
    zone.m_bonusScoreText = AddLabel(root, "BonusScore", 34, {0, 4.4f, kEndZoneLength - 0.5f});
    zone.m_bonusScoreText->color = kFinishGold;
    zone.impactFX = AddEffect(root, "Impact", Burst(12, {14, 26}), {0, 0.5f, kEndZoneLength / 2}, kUpwards);
}

}  // namespace hh::content
