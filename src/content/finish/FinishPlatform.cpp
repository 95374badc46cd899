#include <array>

#include "content/finish/FinishKit.h"
#include "content/track/RoadKit.h"
#include "game/base/Tags.h"
#include "game/finish/StackScatter.h"
#include "game/track/EndGameInit.h"
#include "game/track/FinishBlock.h"
#include "game/track/FinishLineConfetti.h"

namespace hh::content {
namespace {

/// The character slows for 1.25 s and then gains speed with the gauge: steady tapping lasts about three seconds.
constexpr float kLine = 200;
/// What the fastest character needs to come to a halt. Any more is road that the stack has to clear before it scores.
constexpr float kStoppingRoom = 52;
/// Confetti stops at the line, so it starts well before.
constexpr float kConfettiLead = 110;

constexpr float kFirstArrow = 16;
constexpr float kArrowSpacing = 12;
constexpr float kPennantSpacing = 16;
constexpr float kSquare = 1.5f;
/// Clear of the camera, which passes outside the road's edge.
constexpr float kArchRadius = 12;
constexpr float kArchPostHeight = 7.5f;

Color Chequer(int index) { return index % 2 == 0 ? kFinishPale : kFinishInk; }

void ModelLine(MeshBuilder& mesh) {
    constexpr int kColumns = static_cast<int>(kRoadWidth / kSquare);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * kSquare - kRoadWidth / 2;
            mesh.At({x, 0.04f, kLine + (static_cast<float>(row) - 1.5f) * kSquare});
            mesh.Paint(Chequer(row + column)).Plane({kSquare, kSquare});
        }
    }
}

/// Half of an arch that is open at the crown, where a stack of any height passes through.
void ModelArchHalf(MeshBuilder& mesh, float side) {
    constexpr int kPostRows = 5;
    constexpr int kArcRows = 9;
    constexpr float kRowAngle = 7.5f;
    const Vec3 hub{0, kArchPostHeight, kLine};
    const auto onArc = [&](float degrees, float radius) {
        return hub + AngleAxis(side * degrees, kForward) * Vec3(side * radius, 0, 0);
    };

    for (int ring = 0; ring < 2; ++ring) {
        const float radius = kArchRadius + static_cast<float>(ring) * kSquare;
        for (int row = 0; row < kPostRows; ++row) {
            mesh.At({side * radius, (static_cast<float>(row) + 0.5f) * kSquare, kLine});
            mesh.Paint(Chequer(row + ring)).Box(Vec3(kSquare));
        }
        for (int row = 0; row < kArcRows; ++row) {
            const float angle = (static_cast<float>(row) + 0.5f) * kRowAngle;
            // Neighbours overlap a little, so they differ in depth.
            const Vec3 size{kSquare, (radius + kSquare / 2) * glm::radians(kRowAngle),
                            kSquare + 0.06f * static_cast<float>(row % 2)};
            mesh.At(onArc(angle, radius), {0, 0, side * angle}).Paint(Chequer(kPostRows + row + ring)).Box(size);
        }
    }
    const float middle = kArchRadius + kSquare / 2;
    mesh.Paint(kFinishGold).At(onArc(kArcRows * kRowAngle + 3, middle)).Sphere(1.9f, 16);
    mesh.At({side * middle, 0.2f, kLine}).RoundedBox({4.2f, 1.2f, 3}, 0.3f);
    mesh.Paint(kFinishPale).At({side * (middle - 1), -1, kLine}).RoundedBox({7.5f, 1.6f, 5}, 0.3f);
    mesh.At({side * middle, -9, kLine}).Cylinder(1.4f, 15);
}

/// They pass ever faster as the character gathers speed.
void ModelPennants(MeshBuilder& mesh, float side) {
    const std::array<Vec2, 3> flag{{{0, -0.8f}, {0, 0.8f}, {side * 2.2f, 0}}};
    const float x = side * (kRoadWidth / 2 + 0.5f);
    for (int i = 1; static_cast<float>(i) * kPennantSpacing < kLine; ++i) {
        const float z = static_cast<float>(i) * kPennantSpacing;
        mesh.Paint(kFinishPale).At({x, 1.2f, z}).Cylinder(0.14f, 4.4f, 6);
        mesh.Paint(i % 2 == 0 ? kFinishGold : kFinishPale).At({x, 2.5f, z}).Extrude(flag, 0.08f);
    }
}

void ModelDecor(MeshBuilder& mesh) {
    ModelLine(mesh);
    for (const float side : {1.0f, -1.0f}) {
        ModelArchHalf(mesh, side);
        ModelPennants(mesh, side);
    }
}

SceneObject& AddArrows(SceneObject& root) {
    const MeshPtr chevron = SharedMesh("Finish/Arrow", [](MeshBuilder& mesh) {
        mesh.Quad({-5, 0, -3}, {-5, 0, -0.5f}, {0, 0, 3.5f}, {0, 0, 1});
        mesh.Quad({0, 0, 1}, {0, 0, 3.5f}, {5, 0, -0.5f}, {5, 0, -3});
    });
    const MaterialPtr paint = Material::Shared("Materials/FinishArrow");
    paint->shading = Shading::Unlit;
    paint->blend = Blend::Alpha;
    paint->color = Color::Hex(0x9FE6FF);

    SceneObject& arrows = root.AddChild("Arrows");
    for (int i = 0; i < static_cast<int>((kLine - kFirstArrow) / kArrowSpacing); ++i) {
        const Vec3 position{0, 0.05f, kFirstArrow + static_cast<float>(i) * kArrowSpacing};
        AddModel(arrows, "Arrow", chevron, paint, position).castsShadows = false;
    }
    return arrows;
}

BoxCollider& AddRoadTrigger(SceneObject& object, float z) {
    return AddTrigger(object, {kRoadWidth + 4, 12, 2}, {0, 5, z + 1});
}

void AddConfetti(SceneObject& root) {
    ParticleSettings settings = ConfettiSettings();
    settings.looping = true;
    settings.burst = 40;
    settings.rate = 70;
    settings.speed = {18, 32};

    SceneObject& object = root.AddChild("Confetti", {0, 0, kLine});
    AddRoadTrigger(object, -kConfettiLead);
    auto& confetti = object.Add<FinishLineConfetti>();
    confetti.LeftFX = AddEffect(object, "Left", settings, {-kRoadWidth / 2, 0.5f, 2}, {-58, 50, 0});
    confetti.RightFX = AddEffect(object, "Right", settings, {kRoadWidth / 2, 0.5f, 2}, {-58, -50, 0});
}

/// Solid ground across the joint with the first tile, where a hard landing would otherwise wedge a piece.
void BridgeLastJoint(SceneObject& root) {
    SceneObject& joint = root.AddChild("Joint", {0, 0, kLine + kStoppingRoom});
    joint.SetTag(GetTagFor(GameTags::EnvBlock));
    joint.SetLayer(Layers::kGround);
    AddSolid(joint, {kRoadWidth, 4, 12}, {0, -2, 0});
}

}  // namespace

void BuildFinishPlatform(SceneObject& root) {
    auto& finish = root.Add<FinishBlock>();
    finish.mainSpline = AddStraightRoad(root, kLine + kStoppingRoom);
    finish.ArrowsParent = AddArrows(root);
    AddRoadTrigger(root, kLine);
    MeshRenderer& decor = AddModel(root, "Decor", SharedDrawnMesh("Finish/Decor", ModelDecor));
    decor.farMesh = SharedDrawnMesh("Finish/FarDecor", [](MeshBuilder& mesh) { ModelDecor(mesh.Coarsen(0.5f)); });
    decor.farDistance = kFarFinish;
    // Its shadows are soft enough to come the same from the lighter likeness.
    decor.casterMesh = decor.farMesh;
    AddSideWalls(root, kLine, kLine + kStoppingRoom);
    BridgeLastJoint(root);
    AddConfetti(root);
    auto& scatter = root.Add<StackScatter>();
    scatter.drift = 11;
    scatter.bossDrift = 3;
    scatter.spin = 300;

    SceneObject& runUp = root.AddChild("EndGameInit");
    AddRoadTrigger(runUp, 0);
    runUp.Add<EndGameInit>();
}

}  // namespace hh::content
