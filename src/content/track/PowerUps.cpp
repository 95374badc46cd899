// The four power-ups: each has one emblem, which lies in a bubble on the road and then floats by the character.
#include "content/Directions.h"
#include "content/WorldKit.h"
#include "content/track/TrackContent.h"
#include "engine/animation/Animator.h"
#include "engine/render/WorldText.h"
#include "game/runner/PowerUp.h"

namespace hh::content {
namespace {

using enum AnimationClip::Channel;
using Look = ParticleSettings::Look;

constexpr float kBubbleRadius = 2.1f;
constexpr float kBubbleHeight = 2.7f;
constexpr Color kInk = Color::Hex(0x1B2238);
constexpr Color kSteel = Color::Hex(0xEDF2FF);

/// Emblems face -z and fill a circle of radius 1.4.
struct Kind {
    PowerUpType type;
    // Also the key of the emblem's mesh and part of both template names, so it must be unique.
    std::string_view name;
    Color color;
    void (*model)(MeshBuilder& mesh, const Color& color);
    /// Where the character wears it.
    Vec3 worn;
};

// Draws the horseshoe as one closed outline: down and round the outer arc from 180 to 360 degrees,
// across the right leg's end, then back along the inner arc from 360 to 180. The inner arc has to
// run backwards, or the outline would cross itself.
void ModelMagnet(MeshBuilder& mesh, const Color& color) {
    std::vector<Vec2> outline{{-1.15f, 0.55f}};
    const auto arc = [&](float radius, int from, int step) {
        for (int i = 0; i <= 10; ++i) {
            const float angle = glm::radians(static_cast<float>(from + i * step));
            outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle) - 0.05f);
        }
    };
    arc(1.15f, 180, 18);
    outline.insert(outline.end(), {{1.15f, 0.55f}, {0.45f, 0.55f}});
    arc(0.45f, 360, -18);
    outline.emplace_back(-0.45f, 0.55f);
    mesh.Paint(color).Extrude(outline, 0.6f).Paint(kSteel);
    // Each steel tip is centred on its leg, as 0.8 is midway between 0.45 and 1.15, and is 0.76
    // wide against the leg's 0.7. Its lower edge is at 0.83 - 0.3 = 0.53, just below the leg's end
    // at 0.55, so no gap shows.
    for (const float x : {-0.8f, 0.8f}) mesh.At({x, 0.83f, 0}).RoundedBox({0.76f, 0.6f, 0.66f}, 0.08f);
}

void ModelStarburst(MeshBuilder& mesh, const Color& color) {
    constexpr int kCorners = 20;
    std::array<Vec2, kCorners> outline;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kCorners;
        // Even corners are points and odd ones notches, which gives ten points with the first
        // straight up. The number of corners must stay even, or two points would meet where the
        // outline closes.
        outline[static_cast<std::size_t>(i)] = Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? 1.6f : 1.25f);
    }
    mesh.Paint(color).Extrude(outline, 0.4f);
}

void ModelArrow(MeshBuilder& mesh, const Color& color) {
    constexpr std::array<Vec2, 7> kArrow{
        {{0, 1.4f}, {1.25f, 0}, {0.52f, 0}, {0.52f, -1.2f}, {-0.52f, -1.2f}, {-0.52f, 0}, {-1.25f, 0}}};
    mesh.Paint(color).Extrude(kArrow, 0.6f);
    // The same arrow, larger but half as deep, so it shows as a border around the coloured one: at
    // the wing tips it reaches 1.25 * 1.24 = 1.55.
    mesh.Paint(kSteel).At({0, -0.03f, 0}, {}, {1.24f, 1.16f, 1}).Extrude(kArrow, 0.3f);
}

void ModelShield(MeshBuilder& mesh, const Color& color) {
    constexpr std::array<Vec2, 10> kOutline{{{0, 1.4f},
                                             {0.55f, 1.1f},
                                             {1.2f, 1},
                                             {1.15f, -0.1f},
                                             {0.75f, -0.9f},
                                             {0, -1.5f},
                                             {-0.75f, -0.9f},
                                             {-1.15f, -0.1f},
                                             {-1.2f, 1},
                                             {-0.55f, 1.1f}}};
    // Three layers, each deeper than the last, so each shows in front of the one before: plate
    // 0.35, coloured field 0.55, cross about 0.65.
    mesh.Paint(kSteel).Extrude(kOutline, 0.35f);
    mesh.Paint(color).At({}, {}, {0.78f, 0.78f, 1}).Extrude(kOutline, 0.55f);
    // The empty `At` ends the field's scale of 0.78. The two bars differ in depth by 0.01, so
    // their faces do not flicker where they cross.
    mesh.Paint(kSteel).At({}).Box({0.28f, 1.3f, 0.65f}).At({0, 0.15f, 0}).Box({1.05f, 0.28f, 0.64f});
}

// The worn places are two on each side at two heights, so the emblems keep apart when several are
// worn at once.
constexpr std::array<Kind, 4> kKinds{{
    {PowerUpType::Magnet, "Magnet", Color::Hex(0xFF4D5E), ModelMagnet, {-2.1f, 4.2f, -0.5f}},
    {PowerUpType::X2, "X2", Color::Hex(0x3FD867), ModelStarburst, {2.1f, 4.2f, -0.5f}},
    {PowerUpType::SizeUp, "SizeUp", Color::Hex(0xFFB01F), ModelArrow, {-2.1f, 2, -1}},
    {PowerUpType::Shield, "Shield", Color::Hex(0x3D9BFF), ModelShield, {2.1f, 2, -1}},
}};

/// A child that bobs and sways, with the emblem in it.
SceneObject& AddEmblem(SceneObject& parent, const Kind& kind, const Vec3& position, float scale) {
    const MaterialPtr bright = Material::Shared("Materials/PowerUp");
    bright->glow = 0.6f;
    bright->gloss = 0.5f;
    const MeshPtr mesh =
        SharedMesh("PowerUp/" + std::string(kind.name), [&](MeshBuilder& builder) { kind.model(builder, kind.color); });
    MeshRenderer& renderer = AddModel(parent, "Emblem", mesh, bright, position);
    renderer.castsShadows = renderer.receivesShadows = false;
    // This child is returned, not the parent, so that whatever the caller puts in it bobs along.
    SceneObject& emblem = renderer.Object();
    emblem.SetLocalScale(Vec3(scale));
    if (kind.type == PowerUpType::X2) {
        // The starburst is 0.4 deep, so its face is at -0.2 and the label lies 0.05 in front of
        // it.
        auto& label = emblem.AddChild("Label", {0, 0, -0.25f}).Add<WorldText>();
        label.text = "x2";
        label.fontSize = 17;
        label.style = {.outlineColor = kInk, .outlineWidth = 0.1f};
    }

    // The keys find the child by the name "Emblem", which must match the one given to the model
    // above. The first and last keys are equal, so the loop has no jump.
    const AnimationClip bob{1.6f,
                            true,
                            {{"Emblem", Position, {{0, {}}, {0.8f, kUp * 0.4f}, {1.6f, {}}}},
                             {"Emblem", Rotation, {{0, {0, -40, -6}}, {0.8f, {0, 10, 6}}, {1.6f, {0, -40, -6}}}}}};
    parent.Add<Animator>(std::make_shared<StateMachine>(StateMachine{.states = {{"Bob", bob}}}));
    return emblem;
}

/// Of radius 1: clear in the middle as the runner sees it, and bright at the rim.
void ModelBubble(MeshBuilder& mesh) {
    MeshData ball = MeshBuilder().At({}, {90, 0, 0}).Sphere(1, 24).Data();
    // The view is baked into the vertices: the rim is right only when seen from about this
    // direction, and it turns with the object.
    const Vec3 view = Normalized({-0.35f, -0.35f, 1});
    for (Vertex& vertex : ball.vertices) {
        // 0 where the surface faces the view and 1 where it is side-on. Halfway, at 0.5, alpha is
        // 0.14 + 0.86 * 0.25 = 0.355. The absolute value treats the near and far sides alike.
        const float edge = 1 - std::abs(glm::dot(vertex.normal, view));
        vertex.color.a = 0.14f + 0.86f * edge * edge;
    }
    mesh.Append(ball);
}

void AddBubble(SceneObject& parent, const Color& color, float radius, const Vec3& position = {}) {
    const MaterialPtr film = Material::Shared("Materials/Bubble");
    film->shading = Shading::Unlit;
    film->blend = Blend::Alpha;
    MeshRenderer& bubble = AddModel(parent, "Bubble", SharedMesh("PowerUp/Bubble", ModelBubble), film, position);
    // The tint belongs to the renderer, so one white mesh and one material serve every colour.
    bubble.properties.color = Lerp(color, kWhite, 0.45f);
    bubble.castsShadows = false;
    bubble.Object().SetLocalScale(Vec3(radius));
}

ParticleSettings RisingStars(const Color& color) {
    return {.looping = true,
            .playOnEnable = true,
            .rate = 16,
            .coneAngle = 6,
            .radius = 1.9f,
            .worldSpace = false,
            .speed = {4, 7},
            .size = {0.4f, 0.8f},
            .spin = {-180, 180},
            .look = Look::Star,
            .palette = {color, kWhite},
            .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}}};
}

/// Rings that close in on the character.
ParticleSettings Pull(const Color& color) {
    // A ring every 0.4 seconds that lives for 0.8 means about two at a time. They have no speed:
    // the pull is only their size, which shrinks from 9 to 0.9. Alpha starts at 0 so that a new
    // ring does not pop in at full size.
    return {.looping = true,
            .playOnEnable = true,
            .rate = 2.5f,
            .radius = 0,
            .worldSpace = false,
            .lifetime = {0.8f, 0.8f},
            .speed = {0, 0},
            .size = {9, 9},
            .look = Look::Ring,
            .startColor = color,
            .sizeOverLife = {{0, 1}, {1, 0.1f}},
            .alphaOverLife = {{0, 0}, {0.5f, 0.55f}, {1, 0}}};
}

void BuildItem(SceneObject& root, const Kind& kind) {
    // A radius of 2.6 centred 2.1 up reaches from 0.5 below the road to 4.7 above it.
    root.Add<SphereCollider>(kBubbleRadius + 0.5f).SetTrigger(true);
    root.Require<SphereCollider>().center = kUp * kBubbleRadius;
    // The bubble is a child of the emblem, so it sways with it and takes on its scale: 2.1 / 1.1 *
    // 1.15 is a radius of about 2.2.
    AddBubble(AddEmblem(root, kind, kUp * kBubbleHeight, 1.15f), kind.color, kBubbleRadius / 1.1f);
    AddEffect(root, "Stars", RisingStars(kind.color), {}, kUpwards);
    root.Add<PowerUp>();
}

void BuildWorn(SceneObject& root, const Kind& kind) {
    constexpr Vec3 kChest{0, 1.9f, 0.3f};
    AddEmblem(root, kind, kind.worn, 0.55f);
    if (kind.type == PowerUpType::Shield) {
        // On the root and not in the emblem, so that it stays around the character while the
        // emblem bobs.
        AddBubble(root, kind.color, 2.9f, kChest);
    } else if (kind.type == PowerUpType::Magnet) {
        AddEffect(root, "Pull", Pull(kind.color), kChest);
    } else {
        AddEffect(root, "Stars", RisingStars(kind.color), {}, kUpwards);
    }
    root.Add<PowerUpFX>().m_type = kind.type;
}

}  // namespace

void RegisterPowerUps(Library& library) {
    for (const Kind& kind : kKinds) {
        const std::string name = "PowerUp" + std::string(kind.name);
        // Capturing the reference is sound because the table has static storage and outlives the
        // templates. Copied into a local, it would be gone when they run.
        library.AddPooled(GameTags::Pickup, name, [&kind](SceneObject& root) { BuildItem(root, kind); },
                          {.minCount = 0});
        library.AddPooled(GameTags::FX, name + "FX", [&kind](SceneObject& root) { BuildWorn(root, kind); },
                          {.minCount = 0});
    }
}

}  // namespace hh::content
