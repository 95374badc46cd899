/*
 * Keeps one table of road looks and serves three uses from it: a modelled sample registered as a
 * template, a still picture of that sample, and the entry that the scene's RoadSkins component
 * receives. The look's id ties them together, since the sample's path is built from it and both
 * the sprite and the skin entry carry it. Pictures refer to samples by that path alone, so they
 * depend on the registration.
 */
#include "content/track/RoadLooks.h"

#include <array>

#include <fmt/core.h>

#include "content/track/RoadKit.h"
#include "engine/render/ModelPortrait.h"
#include "engine/scene/Templates.h"
#include "game/scenery/RoadSkins.h"

namespace hh::content {
namespace {

struct Look {
    const char* id;
    const char* pattern;
    Color color;
};

/// As light as they can be while every colour of play stays 30 CIELAB units away, for colour-blind eyes too.
constexpr std::array<Look, 6> kLooks{{
    {"Platform_1", "Roads/Slate.svg", Color::Hex(0x252E47)},
    {"Platform_2", "Roads/Tiles.svg", Color::Hex(0x21354A)},
    {"Platform_3", "Roads/Planks.svg", Color::Hex(0x301D18)},
    {"Platform_4", "Roads/Circuit.svg", Color::Hex(0x002426)},
    {"Platform_5", "Roads/Cobbles.svg", Color::Hex(0x2E2C3C)},
    {"Platform_6", "Roads/Starlight.svg", Color::Hex(0x201A42)},
}};

std::string SamplePath(const Look& look) { return fmt::format("Portraits/{}", look.id); }

/// A slab of road between its kerbs. It is lighter than the real one, so that it reads when small.
void BuildSample(SceneObject& root, const Look& look) {
    constexpr float kSide = 10;
    constexpr float kLift = 1.9f;
    // The shade factor comes to 4 * 1.9 = 7.6; the gain leaves the pattern room to darken, and the
    // lift is the sample's own extra.
    const Material surface{.color = look.color.Shaded(kRoadPatternGain * kLift),
                           .texture = Texture::Load(look.pattern)};
    AddModel(root, "Surface", MeshBuilder().Plane(Vec2(kSide)).Build(), std::make_shared<Material>(surface));
    MeshBuilder trim;
    // The slab is 1.4 high around y = -0.72, so its top ends at -0.02; level with the surface, the
    // two would flicker.
    trim.Paint(Color::Hex(0xA9B8D4)).At({0, -0.72f, 0}).Box({kSide, 1.4f, kSide});
    for (const float side : {-1.0f, 1.0f}) {
        trim.Paint(kWhite).At({side * (kSide / 2 + 0.3f), -0.55f, 0}).RoundedBox({0.8f, 1.9f, kSide + 0.3f}, 0.25f, 2);
    }
    AddModel(root, "Trim", trim.Build());
}

}  // namespace

void RegisterRoadSamples() {
    for (const Look& look : kLooks) {
        // The builder can run long after this loop, yet the reference stays valid because it names
        // an element of kLooks, which lives as long as the program.
        Templates::Register(SamplePath(look), [&look](SceneObject& root) { BuildSample(root, look); });
    }
}

void AddRoadIcons(std::vector<Sprite>& sprites) {
    constexpr Vec3 kEye{4, 24, -19};
    constexpr Vec3 kLookAt{0.1f, -0.9f, 0};
    constexpr float kFieldOfView = 27;
    for (const Look& look : kLooks) {
        sprites.push_back(ModelPortrait::Still(look.id, SamplePath(look), kEye, kLookAt, kFieldOfView));
    }
}

void AddRoadSkins(SceneObject& scene) {
    auto& skins = scene.AddChild("RoadSkins").Add<RoadSkins>().skins;
    for (const Look& look : kLooks) skins.push_back({look.id, look.color, Texture::Load(look.pattern)});
}

}  // namespace hh::content
