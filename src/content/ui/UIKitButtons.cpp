/*
 * Builds the raised cards, ribbons and buttons out of stacked panels, all of them children of one
 * object. A clear hit target catches the pointer, and a slab of shadow, outline, lip and face goes
 * on the object itself for a card, or on an inner body for a button. Buttons grow in layers: the
 * bare button brings press, click and sound, the full one puts the slab, icon and label on its
 * body, and the icon and close buttons adjust that result. Recolouring finds the panels by the
 * names "Face" and "Lip", so those names must stay as the slab gives them.
 */
#include "content/ui/UIKit.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPlayClickSound.h"

namespace hh::content {
namespace {

constexpr float kOutline = 6;
constexpr float kCardRadius = 64;
constexpr float kCardLip = 18;
constexpr float kRibbonHeight = 156;

/// The raised look of buttons, cards and ribbons: a shadow, an outline, a darker lip and a face, which is returned.
SceneObject& AddSlab(SceneObject& object, const Color& color, float radius, float lip) {
    // The negative bottom margin lets the shadow reach 14 units below the object.
    AddPanel(object, "Shadow", Stretch(4, -14, 4, 18), Theme::kInk.WithAlpha(0.28f), radius).softness = 18;
    AddPanel(object, "Outline", Stretch(), Theme::kInk, radius);
    // Less by the outline's width, so that the inner corners run parallel to the outer ones: 52
    // gives 46.
    const float inner = radius - kOutline;
    AddPanel(object, "Lip", Stretch(kOutline), color, inner);
    // The face stops `lip` units higher than the lip panel behind it, and that strip is the
    // visible lip. With a lip of 18 the bottom margin is 24 against 6 on the other sides.
    Image& face = AddPanel(object, "Face", Stretch(kOutline, kOutline + lip, kOutline, kOutline), color, inner);
    face.bottomTint = kWhite.Shaded(0.9f);
    // Both panels were made in the plain colour; this darkens the lip, and can run only once both
    // exist.
    Recolor(object, color);
    return face.Object();
}

/// A slab in proportion to its height, with a sheen on its upper half.
SceneObject& AddGlossySlab(SceneObject& object, const Color& color, float height) {
    // Both measures stop growing on tall objects: a height of 130 gives a radius of 39 and a lip
    // of 13, while 180 gives 52 and 18.
    const float radius = std::min(height * 0.3f, 52.0f);
    SceneObject& face = AddSlab(object, color, radius, std::min(height * 0.1f, 18.0f));
    // Works out to 8 units in from the left, right and top of the face, with the lower edge
    // exactly on its midline.
    const Place upperHalf{{0, 0.5f}, {1, 1}, {0, -4}, {-16, -8}};
    AddPanel(face, "Sheen", upperHalf, kWhite.WithAlpha(0.3f), radius - kOutline - 8).bottomTint =
        kWhite.WithAlpha(0.1f);
    return face;
}

SceneObject& AddPressArea(SceneObject& parent, std::string name, const Place& place) {
    Image& area = AddPanel(parent, std::move(name), place, kClear);
    area.hitTarget = true;
    return area.Object();
}

}  // namespace

SceneObject& AddCard(SceneObject& parent, std::string name, const Place& place, const Color& color) {
    SceneObject& card = AddPressArea(parent, std::move(name), place);
    // A stretched card has no height of its own in `size.y`, so the canvas width is used, which is
    // large enough to reach both caps. A card 200 high gets a radius of 44 and a lip of 10.
    const float height = place.size.y > 0 ? place.size.y : Canvas::kWidth;
    AddSlab(card, color, std::min(24 + height / 10, kCardRadius), std::min(height / 20, kCardLip));
    return card;
}

Text& AddRibbon(SceneObject& parent, std::string name, const Caption& caption, const Place& place, const Color& color) {
    SceneObject& plate = AddNode(parent, std::move(name), place);
    // The heading's size and margins derive from this, so the place needs a fixed height. At 156
    // the type is 78, the sides keep 39 free, and the 15.6 at the bottom lifts the words clear of
    // the lip.
    const float height = place.size.y;
    AddGlossySlab(plate, color, height);
    return AddLabel(plate, "Heading", caption, height / 2, Stretch(height / 4, height / 10, height / 4, 0));
}

SceneObject& AddDialog(SceneObject& parent, const Caption& title, const Vec2& size, const Color& ribbon) {
    // Raised by a third of the banner's height, 50 units, as the banner takes up room at the
    // bottom.
    SceneObject& card = AddCard(parent, "Dialog", Centered(size, {0, Theme::kBannerHeight / 3}));
    // Centred on the card's top edge, so 78 of its 156 units stand above the card and 78 cover it.
    AddRibbon(card, "Title", title, At(Anchor::kTop, {}, {size.x - 260, kRibbonHeight}), ribbon);
    return card;
}

ButtonParts ButtonParts::OnClick(Action action) const {
    // The action comes without a target object, so the button is named as its own subscriber.
    button.onClick.Subscribe(&button, std::move(action));
    return *this;
}

ButtonParts AddBareButton(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = AddPressArea(parent, std::move(name), place);
    // Only the body shrinks, so the pointer stays inside and the object's own tweens are left alone.
    SceneObject& body = AddNode(object, "Body");
    object.Add<UIButton>().target = body;
    object.Add<UIPlayClickSound>();
    return {object, object.Add<Button>(), body};
}

ButtonParts AddButton(SceneObject& parent, std::string name, const Caption& caption, const Place& place,
                      const Color& color, std::string_view icon) {
    const ButtonParts bare = AddBareButton(parent, std::move(name), place);
    const float height = place.size.y;
    // The face handed on is the slab's, which lies inside the body, so the icon and label shrink
    // along with it.
    ButtonParts parts{bare.object, bare.button, AddGlossySlab(bare.face, color, height)};

    const float margin = std::min(height * 0.18f, 32.0f);
    const float iconSize = icon.empty() ? 0 : std::min(height, place.size.x) * 0.64f;
    // An icon is centred only on a roughly square button, such as 140 by 146. A wide one with an
    // empty caption keeps its icon at the left and still gets a label, which can be filled later;
    // otherwise `label` stays null.
    const bool iconAlone = !icon.empty() && caption.text.empty() && place.size.x < 1.5f * height;
    if (!icon.empty()) {
        const Place atLeft = At(Anchor::kLeft, {margin + iconSize / 2, 0}, Vec2(iconSize));
        parts.icon = &AddIcon(parts.face, icon, iconAlone ? Centered(Vec2(iconSize)) : atLeft);
    }
    if (!iconAlone) {
        const float fontSize = std::clamp(height * 0.47f, Theme::kSmall, Theme::kTitle);
        // Without an icon `iconSize` is 0 and both side margins are equal. With one on a button
        // 180 high, the left margin is 32 + 115.2 * 1.15, about 164.
        parts.label =
            &AddLabel(parts.face, "Label", caption, fontSize, Stretch(margin + iconSize * 1.15f, 4, margin, 0));
    }
    return parts;
}

ButtonParts AddIconButton(SceneObject& parent, std::string name, std::string_view icon, const Place& place,
                          const Color& color) {
    const ButtonParts parts = AddButton(parent, std::move(name), "", place, color, icon);
    // Replaces the place that `AddButton` chose, so the icon nearly fills the face. `icon` must
    // not be empty, or there is no image to place.
    SetPlace(parts.icon->Object(), Stretch(place.size.y * 0.065f));
    return parts;
}

ButtonParts AddVideoButton(SceneObject& parent, std::string name, const Caption& caption, const Place& place) {
    return AddButton(parent, std::move(name), caption, place, Theme::kOrange, "Video");
}

ButtonParts AddTextButton(SceneObject& parent, std::string name, const Caption& caption, const Place& place) {
    ButtonParts parts = AddBareButton(parent, std::move(name), place);
    parts.label = &AddLabel(parts.face, "Label", caption, Theme::kBody, Stretch());
    return parts;
}

ButtonParts AddCloseButton(SceneObject& card) {
    // The centre lies inside the corner, yet the button overhangs the card by 28 units at the
    // right and 35 at the top.
    return AddIconButton(card, "Close", "Close", At(Anchor::kTopRight, {-34, -30}, {124, 130}), Theme::kRed);
}

ButtonParts AddTapArea(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = AddPressArea(parent, std::move(name), place);
    // The object is its own face, and without `UIButton` and `UIPlayClickSound` it neither shrinks
    // nor clicks.
    return {object, object.Add<Button>(), object};
}

void Recolor(SceneObject& object, const Color& color) {
    Ref<SceneObject>(object.FindDescendant("Face"))->Require<Image>().color = color;
    // The lip's colour is always derived from the face's, with blue reduced least, so callers pass
    // just one colour.
    Ref<SceneObject>(object.FindDescendant("Lip"))->Require<Image>().color = color * Color{0.62f, 0.6f, 0.7f};
}

}  // namespace hh::content
