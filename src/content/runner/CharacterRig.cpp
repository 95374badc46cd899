/*
 * Assembles a figure from a tree of joints and the meshes hung on them, and for a playing
 * character adds the animator and effects. BuildFigure has the skin fill two outfits, one of full
 * and one of coarse builders, and Wear pairs their meshes as what is drawn and what casts the
 * shadow. The clips find the joints by the names given here.
 */
#include "content/runner/CharacterRig.h"

#include "content/Directions.h"
#include "content/WorldKit.h"
#include "content/runner/RunnerEffects.h"
#include "engine/animation/Animator.h"
#include "game/runner/CharacterModel.h"

namespace hh::content {
namespace {

/// Its shadow is a soft blob on the road, which a figure of far fewer segments casts just the same.
constexpr float kShadowDetail = 0.5f;

/// Both sides share the meshes, and so the draw calls.
void Wear(const Outfit::Part& part, const Outfit::Part& likeness, const MaterialPtr& tint,
          std::initializer_list<SceneObject*> joints) {
    const auto hang = [&](const MeshBuilder& shape, const MeshBuilder& caster, const char* name,
                          const MaterialPtr& material) {
        // A skin need not fill both builders of a part; an empty one gets no mesh and no draw
        // call.
        if (shape.Data().indices.empty()) return;
        const MeshPtr mesh = shape.Build();
        const MeshPtr casterMesh = caster.Build();
        // Only drawn: what the GPU has is all that is needed.
        mesh->drawnOnly = casterMesh->drawnOnly = true;
        for (SceneObject* joint : joints) AddModel(*joint, name, mesh, material).casterMesh = casterMesh;
    };
    hang(part.tinted, likeness.tinted, "Tinted", tint);
    hang(part.painted, likeness.painted, "Painted", PaintedMaterial());
}

}  // namespace

void BuildFigure(SceneObject& root, Skin skin, const MaterialPtr& tint) {
    // 1.15 is the thigh's 0.52 plus the shin's 0.63, which puts the soles at y = 0.
    SceneObject& hips = root.AddChild("Root").AddChild("Hips", {0, 1.15f, -0.1f});
    SceneObject& body = hips.AddChild("Body");
    SceneObject& head = body.AddChild("Head", {0, 1.05f, 0});
    SceneObject& eyes = head.AddChild("Eyes", {0, 0.62f, 0});
    SceneObject& thighL = hips.AddChild("ThighL", {-0.36f, 0, 0});
    SceneObject& thighR = hips.AddChild("ThighR", {0.36f, 0, 0});

    Outfit outfit;
    skin(outfit);
    Outfit likeness;
    for (Outfit::Part* part : likeness.Parts()) {
        // Has to come before the skin runs, because it governs the shapes that are added
        // afterwards.
        part->painted.Coarsen(kShadowDetail);
        part->tinted.Coarsen(kShadowDetail);
    }
    skin(likeness);
    // The pointer to a field picks the same part from both outfits, so a shape cannot end up with
    // another part's shadow.
    const auto wear = [&](Outfit::Part Outfit::*part, std::initializer_list<SceneObject*> joints) {
        Wear(outfit.*part, likeness.*part, tint, joints);
    };
    wear(&Outfit::body, {&body});
    wear(&Outfit::head, {&head});
    wear(&Outfit::eyes, {&eyes});
    wear(&Outfit::arm, {&body.AddChild("ArmL", {-0.8f, 0.82f, 0}), &body.AddChild("ArmR", {0.8f, 0.82f, 0})});
    wear(&Outfit::thigh, {&thighL, &thighR});
    wear(&Outfit::shin, {&thighL.AddChild("ShinL", {0, -0.52f, 0}), &thighR.AddChild("ShinR", {0, -0.52f, 0})});
    for (MeshRenderer* eye : eyes.GetAllInChildren<MeshRenderer>()) eye->castsShadows = false;
}

void BuildCharacter(SceneObject& root, Skin skin) {
    BuildFigure(root, skin, Material::Shared("Materials/Player"));
    auto& model = root.Add<CharacterModel>();
    model.anim = root.Add<Animator>(CharacterAnimations());
    // Both effects play when switched on, so they are kept off until wanted. They hang from the
    // root and not from a joint, and so do not tumble with the body.
    model.trail = AddEffect(root, "Trail", Trail(), {0, 1.6f, -0.4f}, kBackwards).Object();
    model.trail->SetActive(false);
    model.bigComboFX = AddEffect(root, "BigComboFX", ComboStars(24, 1), {0, 2.5f, 0}, kUpwards);
    model.bigComboFX->Object().SetActive(false);
}

}  // namespace hh::content
