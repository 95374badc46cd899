#include "content/Directions.h"
#include "content/track/PlatformKit.h"
#include "content/track/TrackContent.h"
#include "game/track/ColorChanger.h"
#include "game/track/MultiColorChanger.h"

namespace hh::content {
namespace {

constexpr float kCurtainHeight = 9;
constexpr float kPostHeight = 6.5f;
/// The boss flies through it too.
constexpr float kTriggerHeight = 40;

MaterialPtr CurtainMaterial() {
    MaterialPtr material = Material::Shared("Materials/GateCurtain");
    material->shading = Shading::Unlit;
    material->blend = Blend::Alpha;
    material->doubleSided = true;
    return material;
}

/// A sheet 1 wide: a glow on the road that leads up to a curtain, which thins out towards its top.
MeshPtr CurtainMesh() {
    return SharedMesh("Gate/Curtain", [](MeshBuilder& mesh) {
        struct Row {
            float y, z, alpha;
        };
        MeshData data;
        for (const Row& row : {Row{0.06f, -6, 0}, Row{0.06f, 0, 0.95f}, Row{kCurtainHeight * 0.2f, 0, 0.8f},
                               Row{kCurtainHeight * 0.6f, 0, 0.62f}, Row{kCurtainHeight, 0, 0}}) {
            const auto first = static_cast<std::uint32_t>(data.vertices.size());
            for (const float x : {-0.5f, 0.5f}) {
                data.vertices.push_back({{x, row.y, row.z}, -kForward, {}, kWhite.WithAlpha(row.alpha)});
            }
            if (first > 0)
                data.indices.insert(data.indices.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
        }
        mesh.Append(data);
    });
}

/// Past this, a pixel spans more than a tenth of a metre, and posts with half their sides are off by less than half a
/// pixel.
constexpr float kFarFrame = 60;

/// Two posts and a sill. There is no lintel: the stack may be far taller than the gate. A far one has half the sides.
MeshPtr FrameMesh(float width, bool isFar = false) {
    const std::string name = "Gate/Frame" + std::to_string(width) + (isFar ? "/Far" : "");
    return (isFar ? SharedDrawnMesh : SharedMesh)(name, [width, isFar](MeshBuilder& mesh) {
        constexpr float kRadius = 0.26f;
        mesh.Coarsen(isFar ? 0.5f : 1);
        mesh.At({0, 0.08f, 0}).RoundedBox({width, 0.2f, 0.7f}, 0.06f);
        for (const float x : {kRadius - width / 2, width / 2 - kRadius}) {
            mesh.At({x, kPostHeight / 2, 0}).Capsule(kRadius, kPostHeight, 10);
            mesh.At({x, 0.5f, 0}).RoundedBox({2 * kRadius, 1, 1.1f}, 0.12f);
        }
    });
}

ParticleSettings Sparks(float width) {
    return {.looping = true,
            .playOnEnable = true,
            .rate = width,
            .maxParticles = 40,
            .emitter = ParticleSettings::Emitter::Box,
            .boxSize = {width, 0.4f, 0.4f},
            .worldSpace = false,
            .lifetime = {1.2f, 1.8f},
            .speed = {3, 6},
            .size = {0.4f, 0.8f},
            .additive = true};
}

ParticleSettings Burst(float width) {
    return {.burst = 50,
            .emitter = ParticleSettings::Emitter::Box,
            .boxSize = {width, 5, 0.5f},
            .lifetime = {0.4f, 0.8f},
            .speed = {20, 45},
            .size = {0.3f, 0.7f},
            .drag = 2,
            .look = ParticleSettings::Look::Disc,
            .sizeOverLife = {{0, 1}, {1, 0.2f}}};
}

ColorChanger& BuildGate(SceneObject& object, float width) {
    object.SetTag(Tags::kColorChanger);
    AddTrigger(object, {width - 2 * kChoiceMargin, kTriggerHeight, 1}, {0, kTriggerHeight / 2, 0});

    auto& gate = object.Add<ColorChanger>();
    gate.MainMR = AddModel(object, "Frame", FrameMesh(width), Material::Shared("Materials/White"));
    gate.MainMR->farMesh = FrameMesh(width, true);
    gate.MainMR->farDistance = kFarFrame;
    gate.GradientMR = AddModel(object, "Curtain", CurtainMesh(), CurtainMaterial());
    gate.GradientMR->Object().SetLocalScale({width, 1, 1});
    gate.MainMR->castsShadows = gate.GradientMR->castsShadows = false;
    gate.FX = AddEffect(object, "Sparks", Sparks(width), {}, kUpwards);
    gate.BurstFX = AddEffect(object, "Burst", Burst(width), {0, 3, 0});
    return gate;
}

void AddGates(SceneObject& root, int count, float z) {
    SceneObject& row = root.AddChild("Gates", {0, 0, z});
    auto& group = row.Add<MultiColorChanger>();
    const float width = kRoadWidth / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * width - kRoadWidth / 2;
        group.m_ColorChangers.emplace_back(BuildGate(row.AddChild("ColorChanger", {x, 0, 0}), width));
    }
}

/// The rows end by 66, whatever the level's lead-in.
SplineHelper& SingleGate(SceneObject& root) {
    AddGates(root, 1, 5);
    root.Add<ColorLaneGenerator>();
    AddCoins(root, {0, 0, 69}, 1, 4, 70);
    return AddStraightRoad(root, 72);
}

/// It has no lanes, since their colour could not suit every choice. The white ones that follow take the chosen colour.
PlatformLayout GateChoice(int count) {
    return [count](SceneObject& root) -> SplineHelper& {
        AddGates(root, count, 18);
        AddCoins(root, {0, 0, 32}, 2, 3, 70);
        return AddStraightRoad(root, 42);
    };
}

}  // namespace

void RegisterGates(Library& library) {
    RegisterPlatform(library, "PlatformGate1", SingleGate, 1);
    RegisterPlatform(library, "PlatformGate2", GateChoice(2));
    RegisterPlatform(library, "PlatformGate3", GateChoice(3));
    library.AddPooled(Tags::kColorChanger, "ColorChanger", [](SceneObject& root) { BuildGate(root, kRoadWidth); },
                      {.minCount = 0});
}

}  // namespace hh::content
