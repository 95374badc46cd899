/*
 * Assembles the colour block's template and styles the shared materials that it draws with. The
 * root carries the body and the ColorBlock, which is handed the parts that it works with: the
 * model with its collider, the flash with its animator, and the marker. The flash, the marker and
 * the floater all start switched off, so a new block shows only its model until other code turns
 * them on.
 */
#include <array>

#include "content/runner/RunnerTemplates.h"
#include "engine/core/AppScoped.h"
#include "game/base/Tags.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/ColorBlockFX.h"
#include "game/runner/ColorBlockModel.h"
#include "game/track/PickupGenerator.h"

namespace hh::content {
namespace {

constexpr float kBevel = 0.06f;
/// Where the bevel is half a pixel wide, at the phone's resolution.
constexpr float kFarBlock = 70;

// The model and the flash share this mesh, so the flash covers the block exactly. The fixedBevel
// has to equal the bevel that the cube is modelled with.
MeshPtr BlockMesh() {
    MeshPtr block = SharedMesh("ColorBlock", [](MeshBuilder& mesh) { mesh.RoundedBox(Vec3(1), kBevel); });
    block->fixedBevel = kBevel;
    return block;
}

MeshPtr MarkerMesh() {
    return SharedMesh("ColorBlockMarker", [](MeshBuilder& mesh) {
        // The outline is 1.4 wide and 1.05 from tip to tail. It is drawn upright, then turned 90
        // degrees about x to lie flat.
        constexpr std::array<Vec2, 6> kChevron{
            {{0, 0.5f}, {0.7f, -0.1f}, {0.7f, -0.55f}, {0, 0.05f}, {-0.7f, -0.55f}, {-0.7f, -0.1f}}};
        mesh.At({0, 0.01f, 0}, {90, 0, 0}).Extrude(kChevron, 0.02f);
    });
}

// One machine, built on first use, serves every block, while the factory in "Flash" makes a
// separate ColorBlockFX. The flash ends on "Reset" or after its 0.25 seconds, whichever comes
// first. No transition leads from "Flash" to itself.
std::shared_ptr<const StateMachine> FlashMachine() {
    using When = StateMachine::When;
    static AppScoped<std::shared_ptr<const StateMachine>> machine;
    if (!*machine) {
        *machine = std::make_shared<StateMachine>(StateMachine{
            .states = {{"Rest"}, {"Flash", {.seconds = 0.25f}, [] { return std::make_unique<ColorBlockFX>(); }}},
            .transitions = {{"Rest", "Flash", When::Trigger, "AddFX", 0},
                            {"Flash", "Rest", When::Trigger, "Reset", 0},
                            {"Flash", "Rest", When::ClipEnded, "", 0}}});
    }
    return *machine;
}

}  // namespace

void StyleRunnerMaterials() {
    for (const char* name : {"Materials/ThemeColors/Color1", "Materials/ThemeColors/Color2",
                             "Materials/ThemeColors/Color3", "Materials/ThemeColors/Color4", "Materials/White"}) {
        const MaterialPtr material = Material::Shared(name);
        material->glow = 0.3f;
        material->gloss = 0.25f;
    }
    Material::Shared("Materials/Player")->gloss = 0.4f;
    const MaterialPtr flash = Material::Shared("Materials/BlockFlash");
    flash->shading = Shading::Unlit;
    // Additive light can only brighten the block beneath, so a flash that fades to black vanishes.
    flash->blend = Blend::Additive;
}

void BuildColorBlock(SceneObject& root) {
    root.SetLayer(Layers::kBlock);
    RigidBody& body = AddKinematicBody(root);
    auto& block = root.Add<ColorBlock>();

    block.mainMR = AddModel(root, "Model", BlockMesh(), Material::Shared("Materials/White"));
    // The plain box has the same size as the bevelled one, so the swap keeps the block's extent.
    block.mainMR->farMesh = SharedMesh("FarColorBlock", [](MeshBuilder& mesh) { mesh.Box(Vec3(1)); });
    block.mainMR->farDistance = kFarBlock;
    SceneObject& model = block.mainMR->Object();
    model.SetTag(Tags::kColorBlock);
    model.SetLayer(Layers::kBlock);
    // The collider starts as a trigger, which has no contacts. The friction and bounce below count
    // only once it is made solid.
    block.mainCol = AddTrigger(model, Vec3(1));
    // Kicked pieces grip and tumble. A slide grows with the square of the speed, and would carry any tall stack to the
    // end zone.
    block.mainCol->friction = 1.5f;
    block.mainCol->bounciness = 0.5f;
    block.model = model.Add<ColorBlockModel>();
    AddFloater(*block.mainMR, body);

    block.fxMR = AddModel(root, "Flash", BlockMesh(), Material::Shared("Materials/BlockFlash"));
    block.fxMR->castsShadows = false;
    block.fxMR->SetEnabled(false);
    block.FXAnim = block.fxMR->Object().Add<Animator>(FlashMachine());
    block.FXAnim->SetEnabled(false);

    MeshRenderer& marker = AddModel(root, "Marker", MarkerMesh());
    marker.castsShadows = false;
    block.Helper = marker.Object();
    block.Helper->SetActive(false);

    block.pickupGen = root.Add<PickupGenerator>();
}

// The hull and the body may sit on different objects, as in the block, where the model floats the
// root's body. The floater is left disabled, and has to be enabled before it acts.
Floater& AddFloater(MeshRenderer& hull, RigidBody& body) {
    auto& floater = hull.Object().Add<Floater>();
    floater.MR = hull;
    floater.RB = body;
    floater.Level = kWaterLevel;
    floater.ImmersionControl = 0.5f;
    floater.LowViscosity = 250;
    floater.Disable();
    return floater;
}

}  // namespace hh::content
