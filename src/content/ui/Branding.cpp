/*
 * Builds a sky, a logo and a stack block out of the kit's panels, icons and labels. The sky is two
 * full-size panels whose colours blend, with clouds over them; the logo is a tilted node with two
 * lines of text; the block is one tinted panel with a highlight and an outline as children.
 */
#include "content/ui/Branding.h"

namespace hh::content {
namespace {

constexpr Color kSkyTop = Color::Hex(0x2C7BF2);
constexpr Color kSkyBottom = Color::Hex(0xA5E9FF);

void AddCloud(SceneObject& parent, const Vec2& anchor, float width, float alpha) {
    AddIcon(parent, "Cloud", At(anchor, {}, Vec2(width))).color.a = alpha;
}

void AddLogoLine(SceneObject& logo, std::string name, const Caption& word, float size, float y) {
    Text& line = AddLabel(logo, std::move(name), word, size, Centered({1050, size * 1.3f}, {0, y}));
    line.style.outlineWidth = 0.06f;
    line.style.shadowOffset = {0, -0.075f};
}

}  // namespace

void AddSkyBackdrop(SceneObject& parent) {
    AddPanel(parent, "Horizon", Stretch(), kSkyBottom).hitTarget = true;
    // The tint fades this panel to nothing at its bottom, so the horizon colour shows through and
    // the two make one gradient.
    AddPanel(parent, "Zenith", Stretch(), kSkyTop).bottomTint = kWhite.WithAlpha(0);
    AddCloud(parent, {0.1f, 0.93f}, 380, 0.3f);
    AddCloud(parent, {0.95f, 0.56f}, 420, 0.45f);
    AddCloud(parent, {0.06f, 0.42f}, 360, 0.55f);
    AddCloud(parent, {0.9f, 0.27f}, 300, 0.65f);
}

SceneObject& AddLogo(SceneObject& parent) {
    SceneObject& logo = AddNode(parent, "Logo", Centered({1050, 600}, {0, 540}));
    logo.SetLocalEulerAngles({0, 0, 4});
    AddLogoLine(logo, "Hue", "<color=#FF4F6D>H</color><color=#FFD23E>U</color><color=#2FE6B0>E</color>", 380, 150);
    AddLogoLine(logo, "Haul", "HAUL", 290, -150);
    return logo;
}

Image& AddStackBlock(SceneObject& parent, const Place& place, const Color& color) {
    // The corner radius follows the height, so the place needs a fixed one; a stretched place
    // holds its margins there instead. A height of 72 gives a radius of about 23.
    const float height = place.size.y;
    Image& block = AddPanel(parent, "Block", place, color, height * 0.32f);
    block.bottomTint = kWhite.Shaded(0.8f);
    const Place glint{{0.07f, 0.62f}, {0.36f, 0.74f}};
    AddPanel(block.Object(), "Glint", glint, kWhite.WithAlpha(0.55f), kRound);
    // The outline reaches 2 units past the block on each side, and its radius grows by the same 2
    // to keep the corners parallel.
    AddPanel(block.Object(), "Outline", Stretch(-2), Theme::kInk, block.cornerRadius + 2).strokeWidth = 7;
    return block;
}

}  // namespace hh::content
