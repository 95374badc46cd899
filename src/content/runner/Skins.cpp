/*
 * Holds the characters' looks and registers a pooled character for each. A skin is a plain
 * function that adds shapes to the parts of an outfit. BuildFigure runs it twice, the second time
 * on coarse builders for the shadow, so it has to add the same shapes each time and keep no state.
 */
#include "content/runner/Skins.h"

#include <array>

#include <fmt/core.h>

#include "content/Library.h"
#include "content/runner/CharacterRig.h"

namespace hh::content {
namespace {

constexpr Color kSkin = Color::Hex(0xFFCFA3);
constexpr Color kBlush = Color::Hex(0xFFA98C);
constexpr Color kHair = Color::Hex(0x7A4A2E);
constexpr Color kShirt = Color::Hex(0xF7F9FF);
constexpr Color kLeather = Color::Hex(0xC98F56);

/// A builder in a hard hat and dungarees.
void Hauler(Outfit& outfit) {
    MeshBuilder& face = outfit.head.painted;
    face.Paint(kSkin).At({0, 0.56f, 0}).RoundedBox({1.5f, 1.2f, 1.3f}, 0.5f, 4);
    face.Paint(kBlush).At({0, 0.39f, 0.68f}).Sphere(0.13f, 10);
    face.Paint(kHair).At({0, 0.68f, -0.24f}).RoundedBox({1.56f, 0.8f, 0.95f}, 0.38f, 4);
    // Only the lower arc of this ring stands out of the face: a smile.
    face.At({0, 0.39f, 0.545f}, {80, 0, 0}, {1.25f, 1, 1}).Torus(0.24f, 0.04f, 20);
    for (const float side : {-1.0f, 1.0f}) face.Paint(kSkin).At({side * 0.78f, 0.5f, 0.1f}).Sphere(0.17f, 8);
    AddRoundEyes(outfit, 0.62f);

    // Radius and height, spun round the upright axis; starting and ending at radius 0 closes the
    // dome.
    constexpr std::array<Vec2, 7> kDome{
        {{0, 0}, {0.84f, 0}, {0.82f, 0.2f}, {0.72f, 0.42f}, {0.52f, 0.6f}, {0.28f, 0.69f}, {0, 0.72f}}};
    constexpr Vec3 kHatTilt{-12, 0, 0};
    outfit.head.tinted.At({0, 0.95f, -0.06f}, kHatTilt).Lathe(kDome, 16);
    outfit.head.tinted.At({0, 0.98f, 0.04f}, kHatTilt, {1, 1, 1.02f}).Cylinder(0.94f, 0.1f, 18);
    // In a painted builder, so it keeps its colour whatever the hat's tint. Its half height of
    // 0.89 * 0.72 = 0.64 takes it to about y = 1.8, above the dome's top near 1.67.
    face.Paint(kShirt).At({0, 1.16f, -0.1f}, kHatTilt, {0.22f, 0.72f, 1}).Sphere(0.89f, 20);

    MeshBuilder& shirt = outfit.body.painted;
    MeshBuilder& dungarees = outfit.body.tinted;
    shirt.Paint(kShirt).At({0, 0.65f, 0}).RoundedBox({1.3f, 0.9f, 0.98f}, 0.36f, 4);
    dungarees.At({0, 0.18f, 0}).RoundedBox({1.4f, 0.85f, 1.1f}, 0.36f, 4);
    // Slightly deeper than the straps at 1.04 and the shirt at 0.98, so that no two of these
    // surfaces lie in one plane.
    dungarees.At({0, 0.55f, 0}).RoundedBox({0.8f, 0.6f, 1.08f}, 0.1f, 2);
    for (const float side : {-1.0f, 1.0f}) {
        dungarees.At({side * 0.3f, 0.75f, 0}).RoundedBox({0.2f, 0.76f, 1.04f}, 0.09f, 2);
        for (const float z : {-0.54f, 0.54f}) shirt.At({side * 0.28f, 0.72f, z}).Sphere(0.08f, 6);
    }

    // Arm, thigh and shin serve both sides, so their shapes are all centred on x = 0.
    MeshBuilder& arm = outfit.arm.painted;
    arm.Paint(kShirt).At({0, -0.14f, 0}).Capsule(0.27f, 0.7f, 10);
    arm.Paint(kSkin).At({0, -0.52f, 0}).Capsule(0.2f, 0.7f, 10);
    arm.Paint(kLeather).At({0, -0.9f, 0}).Sphere(0.29f, 10);

    outfit.thigh.tinted.At({0, -0.28f, 0}).Capsule(0.3f, 0.95f, 10);
    MeshBuilder& boot = outfit.shin.painted;
    boot.Paint(kLeather).At({0, -0.22f, 0}).Cylinder(0.26f, 0.4f, 10);
    boot.At({0, -0.4f, 0.13f}).RoundedBox({0.56f, 0.36f, 0.84f}, 0.17f, 3);
    // The underside is at -0.56 - 0.07 = -0.63, the level that Outfit gives for the sole.
    boot.Paint(kShirt).At({0, -0.56f, 0.13f}).RoundedBox({0.6f, 0.14f, 0.9f}, 0.06f);
}

/// In the catalogue's order.
constexpr std::array kSkins{Hauler};

}  // namespace

void RegisterSkins(Library& library) {
    int number = 0;
    for (const Skin skin : kSkins) {
        // Counted up before use, so the first skin is Character_1; one inserted in the middle of
        // kSkins would renumber those after it.
        library.AddPooled(GameTags::Character, fmt::format("Character_{}", ++number),
                          [skin](SceneObject& root) { BuildCharacter(root, skin); }, {.minCount = 0});
    }
}

}  // namespace hh::content
