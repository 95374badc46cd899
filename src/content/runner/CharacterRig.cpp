#include "content/runner/CharacterRig.h"

#include "content/WorldKit.h"
#include "content/runner/RunnerEffects.h"
#include "engine/animation/Animator.h"
#include "game/runner/CharacterModel.h"

namespace hh::content {
namespace {

/// Both sides share the meshes, and so the draw calls.
void Wear(const Outfit::Part& part, std::initializer_list<SceneObject*> joints) {
    const auto hang = [&](const MeshBuilder& shape, const char* name, const MaterialPtr& material) {
        if (shape.Data().indices.empty()) return;
        const MeshPtr mesh = shape.Build();
        for (SceneObject* joint : joints) AddModel(*joint, name, mesh, material);
    };
    hang(part.tinted, "Tinted", Material::Shared("Materials/Player"));
    hang(part.painted, "Painted", PaintedMaterial());
}

}  // namespace

void AddRoundEyes(Outfit& outfit, float z, float spacing, float radius) {
    MeshBuilder& mesh = outfit.eyes.painted;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 center{side * spacing / 2, 0, z - 0.05f};
        mesh.Paint(kWhite).At(center, {}, {1, 1.15f, 0.7f}).Sphere(radius);
        mesh.Paint(Color::Hex(0x1C2138))
            .At(center + kForward * radius * 0.5f, {}, {1, 1.2f, 0.6f})
            .Sphere(radius * 0.55f);
        mesh.Paint(kWhite).At(center + Vec3(0.2f, 0.25f, 0.76f) * radius).Sphere(radius * 0.16f, 6);
    }
}

void BuildCharacter(SceneObject& root, Skin skin) {
    SceneObject& hips = root.AddChild("Root").AddChild("Hips", {0, 1.15f, -0.1f});
    SceneObject& body = hips.AddChild("Body");
    SceneObject& head = body.AddChild("Head", {0, 1.05f, 0});
    SceneObject& eyes = head.AddChild("Eyes", {0, 0.62f, 0});
    SceneObject& thighL = hips.AddChild("ThighL", {-0.36f, 0, 0});
    SceneObject& thighR = hips.AddChild("ThighR", {0.36f, 0, 0});

    Outfit outfit;
    skin(outfit);
    Wear(outfit.body, {&body});
    Wear(outfit.head, {&head});
    Wear(outfit.eyes, {&eyes});
    Wear(outfit.arm, {&body.AddChild("ArmL", {-0.8f, 0.82f, 0}), &body.AddChild("ArmR", {0.8f, 0.82f, 0})});
    Wear(outfit.thigh, {&thighL, &thighR});
    Wear(outfit.shin, {&thighL.AddChild("ShinL", {0, -0.52f, 0}), &thighR.AddChild("ShinR", {0, -0.52f, 0})});
    for (MeshRenderer* eye : eyes.GetAllInChildren<MeshRenderer>()) eye->castsShadows = false;

    auto& model = root.Add<CharacterModel>();
    model.anim = root.Add<Animator>(CharacterAnimations());
    model.trail = AddEffect(root, "Trail", Trail(), {0, 1.6f, -0.4f}, {0, 180, 0}).Object();
    model.trail->SetActive(false);
    model.bigComboFX = AddEffect(root, "BigComboFX", ComboStars(24, 1), {0, 2.5f, 0}, {-90, 0, 0});
    model.bigComboFX->Object().SetActive(false);
}

}  // namespace hh::content
