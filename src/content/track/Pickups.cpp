/*
 * Registers the pooled templates for coins, gems, letters, the collect burst and floating text.
 * Each builder fills an empty root: solid pickups get a trigger sphere on the root, a model in a
 * child and a game component that ties them together. Coins, gems and medals take their material
 * from one helper, and both star effects start from the same particle settings.
 */
#include "content/track/Pickups.h"

#include <array>

#include "content/WorldKit.h"
#include "content/track/TrackContent.h"
#include "engine/render/WorldText.h"
#include "game/feedback/KOB_FX.h"
#include "game/track/AlphabetPickup.h"
#include "game/track/KOB_TransformManipulator.h"
#include "game/track/Pickup.h"
#include "game/track/Text3D.h"

namespace hh::content {
namespace {

constexpr Color kGold = Color::Hex(0xFFC21F);
constexpr Color kPaleGold = Color::Hex(0xFFE98A);
constexpr Color kInk = Color::Hex(0x26304A);
/// Turns a solid that stands along y to face the camera.
constexpr Vec3 kFacing{90, 0, 0};

// Coins, gems and medals all ask for the same material name, so a different look for one of them
// needs a name of its own, not other values here.
MaterialPtr ShinyMaterial() {
    MaterialPtr material = Material::Shared("Materials/Pickup");
    material->glow = 0.45f;
    material->gloss = 0.6f;
    return material;
}

void ModelCoin(MeshBuilder& mesh) {
    // The pale disc is 0.28 thick against the gold one's 0.24, so that their faces do not lie in
    // one plane and flicker.
    mesh.At({}, kFacing).Paint(kGold).Cylinder(0.8f, 0.24f, 14).Paint(kPaleGold).Cylinder(0.56f, 0.28f, 14);
    // The empty `At` drops the tilt of the discs, so z is depth here: at 0.36 the bar stands out
    // from both discs.
    mesh.At({}).Paint(kGold).Box({0.2f, 0.64f, 0.36f});
}

void ModelFarCoin(MeshBuilder& mesh) { ModelCoin(mesh.Coarsen(0.5f)); }

// Turns a profile of (radius, height) pairs about y, from the point at the bottom to the middle of
// the flat top. That makes 6 facets of 3 quads, 18 in all. A quad that touches the axis has two
// equal corners, so one of its triangles has no area.
void ModelGem(MeshBuilder& mesh) {
    constexpr int kFacets = 6;
    constexpr std::array<Vec2, 4> kProfile{{{0, -1}, {0.95f, 0.2f}, {0.55f, 0.7f}, {0, 0.7f}}};
    constexpr std::array kTints{Color::Hex(0xFF8AE0), Color::Hex(0xFFD6F5), Color::Hex(0xF25CCB)};
    const auto corner = [&](std::size_t ring, int facet) {
        const float angle = 2 * kPi * static_cast<float>(facet) / kFacets;
        return Vec3(kProfile[ring].x * std::cos(angle), kProfile[ring].y, kProfile[ring].x * std::sin(angle));
    };
    MeshData data;
    for (int facet = 0; facet < kFacets; ++facet) {
        for (std::size_t ring = 0; ring + 1 < kProfile.size(); ++ring) {
            // The flat top has the pale tint throughout. Below it the tints step by ring and
            // facet: facet 1 has tint 1 in ring 0 and tint 2 in ring 1. Six facets are two full
            // rounds of three tints, so no neighbours match where the ring closes.
            const Color tint = kTints[ring == 2 ? 1 : (ring + static_cast<std::size_t>(facet)) % kTints.size()];
            const auto first = static_cast<std::uint32_t>(data.vertices.size());
            for (const Vec3& position :
                 {corner(ring, facet), corner(ring + 1, facet), corner(ring + 1, facet + 1), corner(ring, facet + 1)}) {
                // Each quad has four vertices of its own. Shared ones would average the normals
                // and round off the facets.
                data.vertices.push_back({.position = position, .color = tint});
            }
            for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(first + index);
        }
    }
    RecalculateNormals(data);
    mesh.Append(data);
}

/// Past this, a pixel spans more than 0.17 m, and a coin with half the sides is off by less than half a pixel.
constexpr float kFarCoin = 100;

/// `farModel`, if set, is shown from beyond `kFarCoin`.
Template SpinningPickup(std::string meshName, void (*model)(MeshBuilder&), void (*farModel)(MeshBuilder&) = nullptr) {
    // Captures by value, since the template runs after this call has returned.
    return [=](SceneObject& root) {
        // Small enough that the tile which carries a coin does not touch it.
        root.Add<SphereCollider>(0.9f).SetTrigger(true);
        MeshRenderer& renderer = AddModel(root, "Model", SharedMesh(meshName, model), ShinyMaterial());
        if (farModel) {
            renderer.farMesh = SharedDrawnMesh(meshName + "/Far", farModel);
            renderer.farDistance = kFarCoin;
        }
        // The spin goes on the model's child, so the root and its trigger do not turn.
        SceneObject& shown = renderer.Object();
        auto& spin = shown.Add<KOB_TransformManipulator>();
        spin._type = KOB_TransformManipulator::ManipulationType::Rotate;
        spin._axis = KOB_TransformManipulator::OnAxis::Y;
        spin._speed = KOB_TransformManipulator::Speed::Low;
        spin._rotAngle = 540;
        root.Add<Pickup>().pickupObj = shown;
    };
}

ParticleSettings Twinkle() {
    return {.emitter = ParticleSettings::Emitter::Sphere,
            .lifetime = {0.35f, 0.7f},
            .size = {0.5f, 0.9f},
            .spin = {-180, 180},
            .look = ParticleSettings::Look::Star,
            .startColor = kPaleGold,
            .sizeOverLife = {{0, 1}, {1, 0}}};
}

/// A medal with the root's name on it.
void BuildLetter(SceneObject& root) {
    constexpr float kRadius = 1.6f;
    SceneObject& medal =
        AddModel(root, "Medal",
                 SharedMesh("Letter/Medal",
                            [](MeshBuilder& mesh) {
                                // The disc comes before the first `Paint`, so only the rim is
                                // gold.
                                mesh.At({}, kFacing).Cylinder(kRadius, 0.3f, 20).Paint(kGold).Torus(kRadius, 0.22f, 20);
                            }),
                 ShinyMaterial())
            .Object();
    // Undoes the parent's scale: 6 * 1/6 leaves the medal at its modelled size. The collider sits
    // on the root, outside this scale, and so needs its own division.
    medal.SetLocalScale(Vec3(1 / kLetterScale));
    root.Add<SphereCollider>(kRadius / kLetterScale).SetTrigger(true);

    auto& label = medal.AddChild("Label", {0, 0, -0.2f}).Add<WorldText>();
    label.text = root.Name();
    label.fontSize = 26;
    label.color = kInk;

    ParticleSettings twinkle = Twinkle();
    twinkle.looping = twinkle.playOnEnable = true;
    twinkle.rate = 10;
    twinkle.radius = kRadius;
    AddEffect(medal, "Twinkle", twinkle);
    root.Add<AlphabetPickup>();
}

void BuildCollectEffect(SceneObject& root) {
    ParticleSettings burst = Twinkle();
    burst.duration = 0.1f;
    burst.burst = 12;
    burst.speed = {5, 9};
    root.Add<ParticleSystem>(burst);
    root.Add<KOB_FX>();
}

void BuildFloatingText(SceneObject& root) {
    // At full size the end zone's points would hide the zone.
    SceneObject& words = root.AddChild("Words");
    words.SetLocalScale(Vec3(0.4f));
    auto& text = words.Add<WorldText>();
    text.style = {.outlineColor = kInk, .outlineWidth = 0.1f};
    root.Add<Text3D>().textMesh = text;
}

}  // namespace

void RegisterPickups(Library& library) {
    library.AddPooled(GameTags::Pickup, "CoinPickup", SpinningPickup("Pickup/Coin", ModelCoin, ModelFarCoin));
    library.AddPooled(GameTags::Pickup, "DiamondPickup", SpinningPickup("Pickup/Gem", ModelGem), {.minCount = 0});
    // One builder serves all the letters, as it prints the root's name. Anything added to the name
    // here would show on the medal.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        library.AddPooled(GameTags::Alphabet, std::string(1, letter), BuildLetter, {.minCount = 0});
    }
    library.AddPooled(GameTags::FX, "CollectFX", BuildCollectEffect, {.minCount = 0});
    library.AddPooled(GameTags::Misc, "3DText", BuildFloatingText);
}

}  // namespace hh::content
