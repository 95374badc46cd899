/*
 * Models two scoops, a wheeled tray and a fork on a mast, and puts their objects together. The
 * Model functions only add shapes to a builder; AddModel and AddRods hang the resulting meshes on
 * the object, and the Build functions connect them to the peeler component. Tray and fork are left
 * unpainted and listed in coloredParts, while rods and wheels bring their own colours.
 */
#include <array>

#include "content/Directions.h"
#include "content/runner/RunnerEffects.h"
#include "content/runner/RunnerTemplates.h"
#include "game/base/Tags.h"
#include "game/runner/BlockPeeler.h"
#include "game/runner/Floater.h"

namespace hh::content {
namespace {

constexpr Color kSteel = Color::Hex(0xEEF2FA);
constexpr Color kRubber = Color::Hex(0x4A5472);
constexpr float kHalfWidth = 1.7f;
/// Where the running character's hands are.
constexpr Vec3 kGrip{0, 1.55f, 1.08f - kScoopReach};

void ModelTray(MeshBuilder& mesh) {
    // Side views, in (z, y).
    constexpr std::array<Vec2, 4> kFloor{{{-1.2f, 0.03f}, {1.45f, 0.03f}, {1.05f, 0.15f}, {-1.2f, 0.15f}}};
    constexpr std::array<Vec2, 5> kCheek{
        {{-1.25f, 0.03f}, {1.3f, 0.03f}, {1.1f, 0.25f}, {-0.9f, 0.75f}, {-1.25f, 0.75f}}};
    constexpr Vec3 kSideOn{0, -90, 0};
    // With the turn of -90 degrees the profile's x runs along z, and its depth runs across the
    // scoop.
    mesh.At({}, kSideOn).Extrude(kFloor, 2 * kHalfWidth);
    for (const float side : {-1.0f, 1.0f}) mesh.At({side * kHalfWidth, 0, 0}, kSideOn).Extrude(kCheek, 0.14f);
    // The cheeks are centred on +-1.7 and 0.14 thick, so a width of 3.4 + 0.14 = 3.54 brings the
    // back flush with their outsides.
    mesh.At({0, 0.4f, -1.2f}).RoundedBox({2 * kHalfWidth + 0.14f, 0.74f, 0.18f}, 0.06f);
}

void ModelHandle(MeshBuilder& mesh) {
    constexpr Vec3 kAcross{0, 0, 90};
    mesh.Paint(kSteel).At(kGrip, kAcross).Capsule(0.09f, 2.5f, 8);
    mesh.At({0, 0.8f, -1.2f}, kAcross).Capsule(0.12f, 2 * kHalfWidth + 0.3f, 8);
    for (const float side : {-1.0f, 1.0f}) {
        // Painted again because the wheel leaves the builder at kRubber. Tilted by 15 degrees, the
        // post runs from the crossbar at y = 0.8, z = -1.2 up to the grip at y = 1.55, z = -1.42;
        // its place is written out, so it has to move along with kGrip.
        mesh.Paint(kSteel).At({side * 1.15f, 1.15f, -1.31f}, {-15, 0, 0}).Cylinder(0.08f, 0.85f, 8);
        const Vec3 hub{side * (kHalfWidth + 0.2f), 0.36f, -0.95f};
        mesh.At(hub, kAcross).Cylinder(0.19f, 0.3f, 10);
        // Uses the hub's placement, which is still set. The radius equals the hub's height of
        // 0.36, so the tyre just touches the ground.
        mesh.Paint(kRubber).Cylinder(0.36f, 0.22f, 14);
    }
}

void ModelMast(MeshBuilder& mesh) {
    ModelHandle(mesh);
    mesh.Paint(kSteel).At({0, 3.1f, -1.15f}).RoundedBox({2.8f, 0.2f, 0.2f}, 0.05f);
    for (const float side : {-1.0f, 1.0f}) mesh.At({side * 1.3f, 1.6f, -1.15f}).RoundedBox({0.2f, 3.1f, 0.2f}, 0.05f);
}

void ModelFork(MeshBuilder& mesh) {
    mesh.At({0, 0.45f, -1.05f}).RoundedBox({2.8f, 0.8f, 0.14f}, 0.05f);
    for (const float side : {-1.0f, 1.0f}) mesh.At({side * 0.85f, 0.09f, 0.1f}).RoundedBox({0.5f, 0.12f, 2.4f}, 0.05f);
}

/// Of rods and wheels, whose shadow a likeness of half their segments casts just the same: none is off by half a
/// texel of the shadows.
void AddRods(SceneObject& root, const char* name, const std::string& meshName, void (*model)(MeshBuilder&)) {
    constexpr float kShadowDetail = 0.5f;
    AddModel(root, name, SharedMesh(meshName, model)).casterMesh =
        SharedDrawnMesh(meshName + "/Caster", [model](MeshBuilder& mesh) { model(mesh.Coarsen(kShadowDetail)); });
}

void AddSparks(SceneObject& root, PeelerBase& peeler) {
    peeler.FX = AddEffect(root, "Sparks", ScoopSparks(), {0, 0.1f, 1.3f}, {-55, 180, 0});
}

}  // namespace

void BuildBlockPeeler(SceneObject& root) {
    auto& peeler = root.Add<BlockPeeler>();
    MeshRenderer& tray = AddModel(root, "Tray", SharedMesh("ScoopTray", ModelTray));
    AddRods(root, "Handle", "ScoopHandle", ModelHandle);
    peeler.coloredParts = {tray};
    AddSparks(root, peeler);
    peeler.comboScoreFX = AddEffect(root, "ComboFX", ComboStars(8, 1.6f), {0, 1, 0}, kUpwards);
    peeler.comboScoreFX->Object().SetActive(false);

    root.SetLayer(Layers::kPlayer);
    peeler.body = AddKinematicBody(root);
    // Gravity does not move a body while it is kinematic, so this only counts once the body is let
    // go.
    peeler.body->SetGravity(true);
    peeler.hull = AddSolid(root, {2 * kHalfWidth, 0.7f, 2.6f}, {0, 0.4f, 0});
    peeler.hull->SetEnabled(false);
    // Comes last, as it needs both the tray and the body made above.
    peeler.floater = AddFloater(tray, *peeler.body);
}

void BuildForkliftPeeler(SceneObject& root) {
    auto& peeler = root.Add<BlockPeelerForklift>();
    AddRods(root, "Mast", "ForkliftMast", ModelMast);
    // The fork hangs from the holder and moves with it, while the mast stays with the root.
    peeler.StackHolderParent = root.AddChild("StackHolder", {0, 0.5f, 0});
    peeler.coloredParts = {AddModel(*peeler.StackHolderParent, "Fork", SharedMesh("ForkliftFork", ModelFork))};
    AddSparks(root, peeler);
}

}  // namespace hh::content
