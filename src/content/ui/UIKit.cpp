/*
 * Turns places into UI objects and builds the controls from them. AddNode makes a child and
 * SetPlace gives it its rect; panels, labels and layouts are built on that, and the larger
 * controls combine them. The functions return the component or object that a caller goes on to
 * adjust or fill. MakeScreen and MakePopUp make a canvas of the root and return the page inside
 * it, and content belongs on that page, since the animator is given it as the main container.
 */
#include "content/ui/UIKit.h"

#include "packages/localization/LocalizedText.h"

namespace hh::content {
namespace {

constexpr float kScreenFadeIn = 0.2f;
constexpr float kScreenFadeOut = 0.15f;
constexpr float kPopUpSeconds = 0.3f;
constexpr float kBarInset = 7;

/// The canvas, its backdrop and its page, with an animator that has yet to be told how to move.
UIAnimator& MakeCanvas(SceneObject& root, int sortOrder, const Color& backdrop) {
    root.Add<Canvas>(sortOrder);
    root.Add<CanvasGroup>();
    auto& animator = root.Add<UIAnimator>();
    // A fully transparent backdrop makes no panel, so focusBG is left as it was and nothing here
    // stops the pointer from reaching what is behind.
    if (backdrop.a > 0) {
        animator.focusBG = AddPanel(root, "Backdrop", Stretch(), backdrop);
        animator.focusBG->hitTarget = true;
    }
    // The page is added after the backdrop so that it is drawn over it. AddNode gives each node a
    // rect, so this lookup finds one.
    animator.MainUIContainer = AddNode(root, "Page").Get<UIRect>();
    return animator;
}

Image& AddTrack(SceneObject& parent, std::string name, const Place& place) {
    return AddPanel(parent, std::move(name), place, Theme::kGlass, kRound);
}

Image& AddBarFill(SceneObject& parent, const Place& place, const Color& color) {
    Image& fill = AddPanel(parent, "Fill", place, color, kRound);
    fill.bottomTint = kWhite.Shaded(0.82f);
    return fill;
}

LayoutGroup& AddLayout(SceneObject& parent, std::string name, const Place& place, LayoutGroup::Flow flow,
                       float spacing) {
    auto& layout = AddNode(parent, std::move(name), place).Add<LayoutGroup>(flow);
    layout.spacing = Vec2(spacing);
    return layout;
}

}  // namespace

Place Stretch(float left, float bottom, float right, float top) {
    // With anchors at the parent's corners, the size is what is added to the parent's, hence
    // negative for margins, and the offset shifts the middle by half the difference between
    // opposite margins. Stretch(40, 20, 40, 12) gives the offset (0, 4) and the size (-80, -32):
    // in a 960 by 170 parent that is 880 by 138, from 20 above the bottom to 12 below the top.
    // This holds for a pivot in the middle.
    return {{0, 0}, {1, 1}, Vec2(left - right, bottom - top) / 2.0f, -Vec2(left + right, bottom + top)};
}

Place Stretch(float margin) { return Stretch(margin, margin, margin, margin); }

UIRect& SetPlace(SceneObject& object, const Place& place) {
    // An object that already has a rect keeps it and is only moved, so this can be called again to
    // place it anew.
    UIRect& rect = object.Get<UIRect>() ? *object.Get<UIRect>() : object.Add<UIRect>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.offset);
    return rect;
}

SceneObject& AddNode(SceneObject& parent, std::string name, const Place& place) {
    return SetPlace(parent.AddChild(std::move(name)), place).Object();
}

CanvasGroup& GroupOf(SceneObject& object) {
    // Adds a group only if there is none, so repeated calls keep returning the same one.
    auto* group = object.Get<CanvasGroup>();
    return group ? *group : object.Add<CanvasGroup>();
}

SceneObject& MakeScreen(SceneObject& root, int sortOrder, const Color& backdrop) {
    UIAnimator& animator = MakeCanvas(root, sortOrder, backdrop);
    animator.openType = UIAnimator::OpenType::Fade;
    animator.fadeInSpeed = kScreenFadeIn;
    animator.fadeOutSpeed = kScreenFadeOut;
    animator.smoothingCurveType = Ease::OutQuad;
    animator.exitSmoothingCurve = Ease::InQuad;
    return animator.MainUIContainer->Object();
}

SceneObject& MakePopUp(SceneObject& root, int sortOrder) {
    // A grey dimmer would turn the warm skies brown.
    constexpr Color kDusk = Color::Hex(0x1A1670, 0.8f);
    // The dusk colour is not transparent, so a pop-up gets a backdrop that stops the pointer
    // whatever the caller passes.
    UIAnimator& animator = MakeCanvas(root, sortOrder, kDusk);
    animator.animType = UIAnimator::AnimationType::ScaleSmalToBig;
    animator.animSpeed = kPopUpSeconds;
    // OutBack runs slightly past its target and settles back, which gives the pop its bounce.
    animator.smoothingCurveType = Ease::OutBack;
    return animator.MainUIContainer->Object();
}

Caption Tr(std::string key) {
    Caption caption(std::move(key));
    // The flag is what makes AddLabel treat the text as a key to look up; without it the key
    // itself would be shown.
    caption.isKey = true;
    return caption;
}

Text& AddLabel(SceneObject& parent, std::string name, const Caption& caption, float size, const Place& place,
               const Color& color) {
    SceneObject& object = AddNode(parent, std::move(name), place);
    auto& label = object.Add<Text>();
    label.color = color;
    label.format.fontSize = size;
    label.style = {Theme::kInk, 0.085f, Theme::kInk, {0, -0.07f}};
    // A key goes to a LocalizedText component and the label's text is not set here; other captions
    // are shown as they are.
    if (caption.isKey) {
        object.Add<LocalizedText>(caption.text);
    } else {
        label.text = caption.text;
    }
    return label;
}

Text& AddParagraph(SceneObject& parent, std::string name, const Caption& caption, float size, const Place& place,
                   const Color& color) {
    Text& paragraph = AddLabel(parent, std::move(name), caption, size, place, color);
    // Clears the outline and shadow that AddLabel has just set, so it has to come after that call.
    paragraph.style = {};
    paragraph.format.wrap = true;
    paragraph.format.lineSpacing = 1.1f;
    return paragraph;
}

Sprite IconSprite(std::string_view icon) { return Sprite::Load("Icons/" + std::string(icon) + ".svg"); }

Image& AddIcon(SceneObject& parent, std::string_view icon, const Place& place) {
    // White leaves the sprite's own colours unchanged; callers that want a tint set the colour
    // afterwards, as AddRays does.
    Image& image = AddPanel(parent, std::string(icon), place, kWhite);
    image.sprite = IconSprite(icon);
    return image;
}

Image& AddPanel(SceneObject& parent, std::string name, const Place& place, const Color& color, float radius) {
    auto& image = AddNode(parent, std::move(name), place).Add<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

Image& AddGlow(SceneObject& parent, const Place& place, const Color& color) {
    // The blur spreads outwards as well, so the shape is smaller than its place.
    const float softness = std::min(place.size.x, place.size.y) * 0.45f;
    Place core = place;
    core.size -= softness * 1.2f;
    Image& glow = AddPanel(parent, "Glow", core, color, kRound);
    glow.softness = softness;
    return glow;
}

Image& AddRays(SceneObject& parent, const Place& place, const Color& color) {
    Image& rays = AddIcon(parent, "Rays", place);
    rays.color = color;
    Loop(rays.Object(), UIComponentAnimator::ContinuousAnimType::RotateRight);
    return rays;
}

Text& AddPriceTag(SceneObject& parent, std::string name, const Caption& amount, const Place& place,
                  std::string_view icon) {
    // All measures follow the pill's height, which must therefore be fixed. At 100 the icon is 115
    // square and sticks out above and below, the text is 66 high, and it starts 110 from the left
    // to clear the icon.
    const float height = place.size.y;
    SceneObject& pill = AddTrack(parent, std::move(name), place).Object();
    AddIcon(pill, icon, At(Anchor::kLeft, {height * 0.45f, 0}, Vec2(height * 1.15f)));
    return AddLabel(pill, "Amount", amount, height * 0.66f, Stretch(height * 1.1f, 0, height * 0.3f, 0));
}

Slider& AddProgressBar(SceneObject& parent, std::string name, const Place& place, const Color& color) {
    SceneObject& track = AddTrack(parent, std::move(name), place).Object();
    auto& slider = track.Add<Slider>();
    // The bar only displays a value, so the player must not be able to drag it.
    slider.interactable = false;
    // The fill sits in an inset area of its own, so that as the slider resizes it, it stays within
    // the track's margin.
    slider.fill = AddBarFill(AddNode(track, "FillArea", Stretch(kBarInset)), Stretch(), color).Object().Get<UIRect>();
    return slider;
}

Image& AddFillBar(SceneObject& parent, std::string name, const Place& place, const Color& color) {
    Image& fill = AddBarFill(AddTrack(parent, std::move(name), place).Object(), Stretch(kBarInset), color);
    // There is no slider here: the rect keeps its full size and the image draws only a share of
    // itself, so the caller drives the returned image.
    fill.fill = Image::Fill::Horizontal;
    return fill;
}

Image& AddRadialTimer(SceneObject& parent, std::string name, const Place& place, const Color& color) {
    // The ring's inset and thickness are both taken from the width, so the place should be square
    // and of fixed size. A diameter of 200 gives an inset of 7 and a stroke of 18.
    const float diameter = place.size.x;
    SceneObject& disc = AddTrack(parent, std::move(name), place).Object();
    const auto addRing = [&](std::string ringName, const Color& ringColor) -> Image& {
        Image& ring = AddPanel(disc, std::move(ringName), Stretch(diameter * 0.035f), ringColor, kRound);
        ring.strokeWidth = diameter * 0.09f;
        return ring;
    };
    // The groove is added first and has the same shape as the fill, so the coloured ring covers it
    // exactly and it shows only where the fill is missing.
    addRing("Groove", kWhite.WithAlpha(0.16f));
    Image& ring = addRing("Fill", color);
    ring.fill = Image::Fill::Radial;
    return ring;
}

TextField& AddTextField(SceneObject& parent, std::string name, std::string placeholder, const Place& place) {
    Image& box = AddPanel(parent, std::move(name), place, Theme::kPaper, 24);
    // The box has to catch the pointer so that a press anywhere on it reaches the field.
    box.hitTarget = true;
    auto& field = box.Object().Add<TextField>();
    field.placeholder = std::move(placeholder);
    field.label = AddLabel(box.Object(), "Text", "", Theme::kBody, Stretch(24, 0, 24, 0), Theme::kInk);
    // The text is ink on pale paper, and the label's usual ink outline would only thicken the
    // letters.
    field.label->style = {};
    return field;
}

SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return AddLayout(parent, std::move(name), place, LayoutGroup::Flow::Row, spacing).Object();
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return AddLayout(parent, std::move(name), place, LayoutGroup::Flow::Column, spacing).Object();
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const Place& place, int columns, float spacing) {
    LayoutGroup& grid = AddLayout(parent, std::move(name), place, LayoutGroup::Flow::Grid, spacing);
    grid.columns = columns;
    return grid.Object();
}

ScrollView& AddScrollList(SceneObject& parent, std::string name, const Place& place, int columns, float spacing) {
    // The panel is invisible but still takes the pointer, so a drag that starts in a gap between
    // items scrolls the list too.
    Image& surface = AddPanel(parent, std::move(name), place, kClear);
    surface.hitTarget = true;
    SceneObject& view = surface.Object();
    view.Add<RectMask>();

    // The anchors span the view's top edge, so a size of zero means the view's full width and no
    // height. The pivot in the top left corner makes the content grow downwards as fitHeight
    // extends it.
    const Place alongTop{Anchor::kTopLeft, Anchor::kTopRight, {}, {}, Anchor::kTopLeft};
    SceneObject& content = AddGrid(view, "Content", alongTop, columns, spacing);
    auto& layout = content.Require<LayoutGroup>();
    // A single column is laid out as a column instead of a grid, and the spacing set by AddGrid
    // still applies.
    if (columns == 1) layout.flow = LayoutGroup::Flow::Column;
    layout.padding = Vec2(spacing);
    layout.fitHeight = true;

    auto& scroll = view.Add<ScrollView>();
    // The scroll view moves the content, while the mask on the view itself stays put and cuts off
    // what goes past its edges.
    scroll.content = content.Get<UIRect>();
    return scroll;
}

}  // namespace hh::content
