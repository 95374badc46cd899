/*
 * Holds the building blocks of the skin screens: grounds, tile plates, frames, badges and the live
 * model picture. The picture takes two steps. AddShowcase sets up a stage in the world and returns
 * its preview and sprite, and AddShowcasePicture then lays that sprite on a canvas. Most of the
 * other functions stack plain panels, where a later one covers the earlier.
 */
#include "content/shop/ShopKit.h"

#include "content/WorldKit.h"
#include "engine/render/ModelPortrait.h"
#include "game/shop/ModelPreview.h"
#include "game/ui/UIPlayClickSound.h"

namespace hh::content {
namespace {

// Far below the level, so that the stage does not turn up in the normal view.
constexpr Vec3 kBackstage{0, -1000, 0};
constexpr float kTurnSpeed = 30;
/// An idle character stands turned to its right. From here it comes round to face the viewer.
constexpr float kStartYaw = -165;

// The disc is 0.2 high and centred at -0.1, so its top lies at height 0, where a model stands. The
// cone carries it from below and the ring trims its edge.
void ModelPedestal(MeshBuilder& mesh) {
    mesh.Paint(Theme::kCard).At({0, -0.36f, 0}).Cone(1.95f, 1.8f, 0.4f, 40);
    mesh.Paint(Theme::kPaper).At({0, -0.1f, 0}).Cylinder(1.72f, 0.2f, 40);
    mesh.Paint(Theme::kGold).At({0, -0.12f, 0}).Torus(1.76f, 0.11f, 40);
}

/// Faint blocks adrift along both sides, where screens keep little else.
void AddDriftingBlocks(SceneObject& parent) {
    struct Block {
        Vec2 anchor;
        float width;
        float tilt;
    };
    constexpr Block kBlocks[] = {{{0.09f, 0.93f}, 190, 18}, {{0.95f, 0.82f}, 150, -24}, {{0.04f, 0.64f}, 140, -14},
                                 {{0.96f, 0.52f}, 200, 20}, {{0.1f, 0.36f}, 230, 26},   {{0.91f, 0.24f}, 170, -18},
                                 {{0.06f, 0.14f}, 160, -28}};
    for (const Block& block : kBlocks) {
        // The outer node moves and the inner panel holds the tilt, so the sway does not disturb
        // the angle. The tilt also serves as the distance of the sway, which makes blocks with
        // opposite signs move in opposite directions.
        SceneObject& drift = AddNode(parent, "Drift", At(block.anchor, {}, Vec2(0)));
        Sway(drift, {0, block.tilt}).animSpeed = AnimSpeed::Slow;
        AddPanel(drift, "Block", Centered({block.width, block.width * 0.32f}), kWhite.WithAlpha(0.13f), 18)
            .Object()
            .SetLocalEulerAngles({0, 0, block.tilt});
    }
}

}  // namespace

void AddWall(SceneObject& parent, const Color& top, const Color& bottom) {
    // Two panels make the blend: this one has the lower colour throughout, and the next lays the
    // upper colour over it, fading to nothing at the bottom.
    AddPanel(parent, "Wall", Stretch(), bottom).hitTarget = true;
    AddPanel(parent, "Shade", Stretch(), top).bottomTint = kWhite.WithAlpha(0);
    AddDriftingBlocks(parent);
}

Showcase AddShowcase(SceneObject& parent) {
    SceneObject& stage = parent.AddChild("Showcase", kBackstage);
    auto& portrait = stage.Add<ModelPortrait>();
    portrait.size = {720, 720};
    portrait.eye = {0, 4, 10.8f};
    portrait.lookAt = {0, 1.7f, 0};
    portrait.live = true;
    AddModel(stage, "Pedestal", SharedMesh("Pedestal", ModelPedestal));

    // Just this node rotates. The pedestal hangs on the stage itself, and the model preview
    // belongs to the turntable.
    SceneObject& turntable = stage.AddChild("Turntable");
    turntable.SetLocalEulerAngles({0, kStartYaw, 0});
    turntable.Add<RotateObject>().speed = kTurnSpeed;
    return {turntable.Add<ModelPreview>(), portrait.GetSprite()};
}

void AddShowcasePicture(SceneObject& screen, const Sprite& picture, float bottom) {
    constexpr float kClearOfBalances = 150;
    // Takes 150 off the height and moves the centre down by 75, so the lower edge stays at
    // `bottom` and the upper edge drops by 150.
    SceneObject& area =
        AddNode(screen, "Preview", {{0, bottom}, {1, 1}, {0, -kClearOfBalances / 2}, {0, -kClearOfBalances}});
    AddRays(area, Centered(Vec2(1300)), kWhite.WithAlpha(0.22f));
    AddGlow(area, Centered(Vec2(640)), kWhite.WithAlpha(0.5f));
    AddPortrait(area, "Picture", Stretch()).sprite = picture;
}

ButtonParts AddBackButton(SceneObject& page) {
    return AddIconButton(page, "BackButton", "Back", At(Anchor::kTopLeft, {118, -116}, kIconButtonSize));
}

Image& AddTilePlate(SceneObject& parent, const Color& color) {
    AddPanel(parent, "Outline", Stretch(), Theme::kInk, kTileRadius);
    // Inset by 6 with a radius smaller by 6, so the dark rim keeps an even width round the
    // corners: 40 outside, 34 inside.
    Image& ground = AddPanel(parent, "Ground", Stretch(6), color, kTileRadius - 6);
    ground.bottomTint = kWhite.Shaded(0.82f);
    return ground;
}

Image& AddSelectionFrame(SceneObject& tile) {
    // Reaches 6 beyond the tile, with a radius of 46 to match. The stroke width makes it a ring
    // that leaves the picture in view.
    Image& frame = AddPanel(tile, "Selected", Stretch(-6), Theme::kGold, kTileRadius + 6);
    frame.strokeWidth = 14;
    return frame;
}

Image& AddPortrait(SceneObject& parent, std::string name, const Place& place) {
    Image& image = AddIcon(parent, "EmptyIcon", place);
    // Renamed because the object would otherwise go by the name of the placeholder icon.
    image.Object().SetName(std::move(name));
    return image;
}

SceneObject& AddAlertBadge(SceneObject& parent, std::string name) {
    SceneObject& badge = AddNode(parent, std::move(name), At(Anchor::kTopRight, {-14, -10}, Vec2(64)));
    AddPanel(badge, "Rim", Stretch(), Theme::kInk, kRound);
    AddPanel(badge, "Disc", Stretch(5), Theme::kRed, kRound);
    // Drops the style that AddLabel gives its text, leaving a plain mark.
    AddLabel(badge, "Mark", "!", 46, Stretch()).style = {};
    Pulse(badge, 1.12f);
    return badge;
}

ButtonParts Silent(const ButtonParts& parts) {
    // Disables the click sound component and leaves the rest of the button alone. The same parts
    // come back, so that calls can be chained.
    parts.object.Require<UIPlayClickSound>().SetEnabled(false);
    return parts;
}

}  // namespace hh::content
