/*
 * Registers the ground strips that run beside the road, and the buildings and props that stand on
 * them. ModelGrounds first makes the strip meshes, one for each side of the road, and leaves them
 * to be found by name; BuildStrip makes the object that carries such a strip, without giving it a
 * mesh. Buildings are lowered to the ground by their own template, while the small props are
 * registered at height zero.
 */
#include <array>

#include "content/scenery/SceneryKit.h"
#include "engine/spline/SplineMesh.h"
#include "game/scenery/EnvironmentGround.h"
#include "game/scenery/Rotators.h"

namespace hh::content::scenery {
namespace {

/// The ground lies this far below the road. The props' "yOffset" in the tuning file matches it.
constexpr Vec3 kGround{0, -3, 0};

/// A length of ground between two places across a strip that is 1 wide and 1 long.
void ModelPatch(MeshBuilder& mesh, const Vec2& across, const Vec2& along, const Color& color) {
    // Both pairs are a start and an end, the smaller first. For across (-0.17, 0.2) and along (0,
    // 1), the middle is at x 0.015 and z 0.5, and the size is 0.37 by 1.
    mesh.Paint(color).At(kGround + Vec3(across.x + across.y, 0, along.x + along.y) * 0.5f);
    mesh.Plane({across.y - across.x, along.y - along.x});
}

/// `side` mirrors the piece, so that -x is always towards the road.
void ModelPiece(const std::string& name, const Color& rim, const Color& cliff, const Model& top) {
    for (const float side : {1.0f, -1.0f}) {
        SharedMesh(name + (side > 0 ? "Right" : "Left"), [&](MeshBuilder& mesh) {
            MeshBuilder piece;
            top(piece);
            for (const float x : {-0.5f, 0.5f}) {
                // Seen from the ground, the rim runs from 0.3 above to 1 below, and the cliff goes
                // on from there down to 17 below. Both widths are shares of the strip's width.
                piece.Paint(rim).At(kGround + Vec3(x, -0.35f, 0.5f)).Box({0.025f, 1.3f, 1});
                piece.Paint(cliff).At(kGround + Vec3(x, -9, 0.5f)).Box({0.012f, 16, 1});
            }
            // Mirrored along x: the promenade's sand, at -0.5 to -0.17 on the right piece, lies at
            // 0.17 to 0.5 on the left one.
            mesh.At({}, {}, {side, 1, 1}).Append(piece.Data());
        });
    }
}

void ModelGrounds() {
    ModelPiece("Ground/Meadow", kLeaf, kPeach, [](MeshBuilder& mesh) {
        ModelPatch(mesh, {-0.5f, 0.5f}, {0, 0.5f}, kGrass);
        ModelPatch(mesh, {-0.5f, 0.5f}, {0.5f, 1}, kGrass.Shaded(1.04f));
    });
    ModelPiece("Ground/Promenade", kCream, kStone, [](MeshBuilder& mesh) {
        // The patches must meet at -0.17 and 0.2 and end at -0.5 and 0.5, or the ground shows
        // gaps.
        ModelPatch(mesh, {-0.5f, -0.17f}, {0, 0.5f}, kSand);
        ModelPatch(mesh, {-0.5f, -0.17f}, {0.5f, 1}, kSand.Shaded(0.97f));
        ModelPatch(mesh, {-0.17f, 0.2f}, {0, 1}, kStone.Shaded(1.08f));
        ModelPatch(mesh, {0.2f, 0.5f}, {0, 1}, kGrass);
    });
}

void BuildStrip(SceneObject& root) {
    auto& renderer = root.Add<MeshRenderer>();
    renderer.castsShadows = renderer.receivesShadows = false;
    root.Add<SplineMesh>();
    root.Add<EnvironmentGround>();
}

void BuildWindmill(SceneObject& root) {
    const auto tower = [](MeshBuilder& mesh) {
        mesh.Paint(kCream).At({0, 8, 0}).Cone(4.6f, 3, 16, 10).Paint(kRose).At({0, 18.2f, 0}).Cone(3.9f, 0, 4.4f, 10);
        mesh.Paint(kGlass).At({0, 6, 0}).Box({8.1f, 2.2f, 1.5f}).Box({1.5f, 2.2f, 8.1f});
    };
    const auto sails = [](MeshBuilder& mesh) {
        for (int sail = 0; sail < 4; ++sail) {
            const Vec3 turn(45 + 90 * sail, 0, 0);
            // The offset is turned along with the piece, so it is measured in the sail's own
            // space: the spar's middle at 4.5 puts one end of its 9 on the hub.
            mesh.Paint(kWood).At(FromEuler(turn) * Vec3(0, 4.5f, 0), turn).Box({0.4f, 9, 0.4f});
            mesh.Paint(kWhite).At(FromEuler(turn) * Vec3(0, 5.7f, 1.2f), turn).Box({0.2f, 6.6f, 2.2f});
        }
    };
    AddProp(root, "Windmill", tower, LandMaterial(), kGround);
    // At 4.4 before the axis, the sails clear the roof, which is 3.9 wide at its foot. They are
    // modelled round the x axis, which the yaw of 90 below turns to lie along z.
    SceneObject& rotor = AddProp(root, "WindmillSails", sails, LandMaterial(), kGround + Vec3(0, 15, -4.4f)).Object();
    rotor.SetLocalEulerAngles({0, 90, 0});
    rotor.Add<VehicleWheels>().dir = 0.08f;
}

void ModelParasol(MeshBuilder& mesh) {
    mesh.Paint(kCream).At({0, 2, 0}).Cylinder(0.1f, 4, 5).At({0, 1.2f, 0}).Cylinder(1, 0.2f, 8);
    // The two cones meet at height 4.45 with the same radius of 1.3, which makes one canopy with a
    // bend.
    mesh.At({0, 4.75f, 0}).Cone(1.3f, 0, 0.6f, 10).Paint(kRose).At({0, 4.15f, 0}).Cone(2.6f, 1.3f, 0.6f, 10);
}

}  // namespace

void RegisterGroundStrips(Library& library) {
    ModelGrounds();
    library.AddPooled(GameTags::EnvBlock, EnvironmentGround::kTemplateName, BuildStrip, {.minCount = 0});
    const auto building = [&](const std::string& name, Model model) {
        RegisterProp(library, name, std::move(model), LandMaterial(), kGround);
    };

    building("Building_Cottage", [](MeshBuilder& mesh) { ModelHouse(mesh, {}, {9, 7, 10}, kCream, kRose); });
    building("Building_Farm", [](MeshBuilder& mesh) {
        ModelHouse(mesh, {0, 0, -3}, {12, 8, 13}, kButter, kPowder.Shaded(0.9f));
        mesh.Paint(kStone).At({0, 6, 7}).Capsule(3, 18, 10);
    });
    library.AddPooled(GameTags::EnvBlock, "Building_Windmill", BuildWindmill, {.minCount = 0});
    RegisterProp(library, "Prop_Tree", [](MeshBuilder& mesh) { ModelTree(mesh, {}, 7, kLeaf); });
    RegisterProp(library, "Prop_Blossom", [](MeshBuilder& mesh) { ModelTree(mesh, {}, 6, Color::Hex(0xFBD3DF)); });
    RegisterProp(library, "Prop_Pine", [](MeshBuilder& mesh) { ModelPine(mesh, {}, 9); });

    building("Building_Terrace", [](MeshBuilder& mesh) {
        ModelHouse(mesh, {0, 0, -5}, {11, 14, 9.5f}, kMint, kRose);
        ModelHouse(mesh, {0, 0, 5}, {11, 10.5f, 9.5f}, kPeach, kLilac);
    });
    building("Building_Hotel", [](MeshBuilder& mesh) { ModelBlock(mesh, {}, {13, 28, 17}, kCream); });
    building("Building_Flats", [](MeshBuilder& mesh) { ModelBlock(mesh, {}, {12, 19, 13}, kRose); });
    RegisterProp(library, "Prop_Palm", [](MeshBuilder& mesh) { ModelPalm(mesh, {}, 8, 40); });
    RegisterProp(library, "Prop_Parasol", ModelParasol);
}

}  // namespace hh::content::scenery
