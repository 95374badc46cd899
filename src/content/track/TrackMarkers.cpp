/*
 * Builds two pooled markers for the roadside, a lamp with confetti and a pole with a banner. Each
 * builder takes its meshes from named shared ones, adds the game component to the root and hands
 * it the parts it works with: colours and two effects for the lamp, the flag's object for the
 * checkpoint.
 */
#include <array>

#include "content/WorldKit.h"
#include "content/track/TrackContent.h"
#include "game/track/Checkpoint.h"
#include "game/track/PathLight.h"

namespace hh::content {
namespace {

// The speed given is the upper bound, and the lower one is 60% of it: 13 gives a range of 7.8 to
// 13.
ParticleSettings Confetti(int count, float speed) {
    return {.duration = 0.1f,
            .burst = count,
            .coneAngle = 18,
            .lifetime = {0.9f, 1.5f},
            .speed = {speed * 0.6f, speed},
            .size = {0.3f, 0.5f},
            .spin = {-360, 360},
            .acceleration = {0, -14, 0},
            .drag = 0.8f,
            .look = ParticleSettings::Look::Confetti,
            .palette = {Color::Hex(0xFFE98A), Color::Hex(0xFFB3C7), Color::Hex(0xA8F0FF), kWhite}};
}

/// Its origin is half a unit above the kerb, and it faces the middle of the road.
void BuildPathLight(SceneObject& root) {
    const MaterialPtr glass = Material::Shared("Materials/Lamp");
    // The material is shared, so this sets the glow for everything that uses it, and later builds
    // just set the same value again.
    glass->glow = 0.7f;
    const auto modelLamp = [](MeshBuilder& mesh) {
        // Paint affects the shapes after it, so the sphere keeps the starting colour and only the
        // cone is darkened.
        mesh.At({0, 2.1f, -0.35f}).Sphere(0.7f, 10).Paint(kWhite.Shaded(0.55f));
        mesh.At({0, 0.5f, -0.35f}).Cone(0.45f, 0.2f, 2.2f, 8);
    };
    root.Add<MeshRenderer>(SharedMesh("PathLight", modelLamp), glass).castsShadows = false;

    auto& light = root.Add<PathLight>();
    light.m_ActiveColor = Color::Hex(0xFFF3A6);
    light.m_DisabledColor = Color::Hex(0x8C9ABB);
    light.m_SmallConfettis = AddEffect(root, "SmallConfetti", Confetti(18, 13), {0, 2.4f, 0}, {-70, 0, 0});
    light.m_BigConfettis = AddEffect(root, "BigConfetti", Confetti(50, 20), {0, 2.4f, 0}, {-70, 0, 0});
}

void BuildCheckpoint(SceneObject& root) {
    constexpr float kPoleHeight = 7;
    const auto modelPole = [](MeshBuilder& mesh) {
        // Shapes are placed by their middle, so half the height puts the pole's foot at y = 0.
        mesh.At({0, kPoleHeight / 2, 0}).Cylinder(0.16f, kPoleHeight, 8).At({0, 0.3f, 0}).Cone(0.6f, 0.35f, 0.6f, 8);
        mesh.At({0, kPoleHeight, 0}).Paint(Color::Hex(0xFFE98A)).Sphere(0.36f, 8);
    };
    // A banner that hangs evenly from the pole, so that one template suits both sides of the road.
    const auto modelFlag = [](MeshBuilder& mesh) {
        // The top edge lies at y = 0, so the banner hangs down from wherever it is placed; the
        // middle point at -2.5 cuts a notch between the tails at -3.2.
        constexpr std::array<Vec2, 5> kBanner{{{-1.1f, 0}, {1.1f, 0}, {1.1f, -3.2f}, {0, -2.5f}, {-1.1f, -3.2f}}};
        constexpr std::array<Vec2, 6> kTick{
            {{-0.75f, -1.2f}, {-0.5f, -0.95f}, {-0.2f, -1.3f}, {0.5f, -0.5f}, {0.75f, -0.75f}, {-0.2f, -1.85f}}};
        // The tick is extruded deeper than the banner, so it stands proud of the cloth instead of
        // sharing its face.
        mesh.Paint(Color::Hex(0x7ADBA4)).Extrude(kBanner, 0.1f).Paint(kWhite).Extrude(kTick, 0.16f);
    };
    AddModel(root, "Pole", SharedMesh("Checkpoint/Pole", modelPole)).castsShadows = false;
    // The flag is a model of its own so that the checkpoint can be given it without the pole. It
    // hangs from y = 6.5 down to 3.3.
    MeshRenderer& flag = AddModel(root, "Flag", SharedMesh("Checkpoint/Flag", modelFlag), PaintedMaterial(),
                                  {0, kPoleHeight - 0.5f, -0.25f});
    flag.castsShadows = false;
    root.Add<Checkpoint>().m_Flag = flag.Object();
}

}  // namespace

void RegisterTrackMarkers(Library& library) {
    library.AddPooled(GameTags::Misc, "PathLights", BuildPathLight, {.minCount = 0});
    library.AddPooled(GameTags::Misc, "Checkpoint", BuildCheckpoint, {.minCount = 0});
}

}  // namespace hh::content
