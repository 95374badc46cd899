/*
 * Turns one table of builders into registered models, waving figures for portraits, and icons. The
 * position in kCast is what ties these together: it gives the id, the portrait path and the
 * builder. AddCharacterIcons names its sitters by the paths that RegisterSkins registers them
 * under.
 */
#include "content/characters/Skins.h"

#include <array>

#include <fmt/core.h>

#include "content/Library.h"
#include "content/characters/Cast.h"
#include "content/runner/CharacterRig.h"
#include "engine/render/Material.h"
#include "engine/render/ModelPortrait.h"
#include "engine/scene/SceneObject.h"

namespace hh::content {
namespace {

constexpr Color kRed = Color::Hex(0xEE4660);
constexpr Color kAmber = Color::Hex(0xFFB52E);
constexpr Color kCyan = Color::Hex(0x1FC4EA);
constexpr Color kViolet = Color::Hex(0x7460F7);

struct Member {
    Skin skin;
    /// Stands in for the colour of play in its icon.
    Color iconColor;
};

/// In the catalogue's order.
constexpr std::array<Member, 18> kCast{{
    {Hauler, kCyan},
    {Builder, kAmber},
    {Chef, kRed},
    {Cowboy, kViolet},
    {Pirate, kRed},
    {Ninja, kAmber},
    {Viking, kCyan},
    {Farmer, kRed},
    {Diver, kAmber},
    {Robot, kCyan},
    {Astronaut, kAmber},
    {Knight, kRed},
    {Wizard, kViolet},
    {Penguin, kRed},
    {Panda, kCyan},
    {Dino, kAmber},
    {Alien, kViolet},
    {King, kRed},
}};

// Numbers start at 1, so index 0 is Character_1 and index 17 is Character_18. Reordering kCast
// gives existing ids to other characters.
std::string IdOf(std::size_t index) { return fmt::format("Character_{}", index + 1); }

std::string SitterPath(std::size_t index) { return "Portraits/" + IdOf(index); }

/// Waving at the viewer.
void BuildSitter(SceneObject& root, const Member& member) {
    BuildFigure(root, member.skin, std::make_shared<Material>(Material{.color = member.iconColor, .gloss = 0.4f}));
    // BuildFigure must have run first, because the parts posed here are looked up by name in what
    // it built.
    SceneObject& body = *root.FindDescendant("Body");
    body.FindDescendant("ArmL")->SetLocalEulerAngles({-20, 0, -122});
    body.FindDescendant("ArmR")->SetLocalEulerAngles({0, 0, 26});
    body.FindDescendant("Head")->SetLocalEulerAngles({-2, 8, -5});
}

}  // namespace

void RegisterSkins(Library& library) {
    for (std::size_t i = 0; i < kCast.size(); ++i) {
        // The index is captured by value because the builder can be called after this loop has
        // ended.
        library.AddPooled(GameTags::Character, IdOf(i), [i](SceneObject& root) { BuildCharacter(root, kCast[i].skin); },
                          {.minCount = 0});
        Templates::Register(SitterPath(i), [i](SceneObject& root) { BuildSitter(root, kCast[i]); });
    }
}

void AddCharacterIcons(std::vector<Sprite>& sprites) {
    // One camera for the whole cast keeps the pictures at one scale. It is about 12 units from the
    // point it looks at.
    constexpr Vec3 kEye{4.5f, 3.8f, 11};
    constexpr Vec3 kLookAt{0, 2.2f, 0};
    constexpr float kFieldOfView = 24.2f;
    for (std::size_t i = 0; i < kCast.size(); ++i) {
        sprites.push_back(ModelPortrait::Still(IdOf(i), SitterPath(i), kEye, kLookAt, kFieldOfView));
    }
}

}  // namespace hh::content
