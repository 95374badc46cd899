#pragma once

#include <string>
#include <string_view>

#include "content/ui/UITheme.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UIComponentAnimator.h"
#include "game/ui/UIComponentEnterAnimator.h"

/// The pieces that screens are put together from. Each `Add...` makes a child of `parent`, in front of the earlier
/// ones:
///
///     SceneObject& page = MakePopUp(root);
///     auto& menu = root.Add<UISettingsMenu>();
///     SceneObject& card = AddDialog(page, Tr("settings"), {900, 800});
///     menu.Info = AddLabel(card, "Info", "", Theme::kBody, At(Anchor::kTop, {0, -220}, {760, 80}));
///     AddButton(card, "Ok", Tr("ok"), At(Anchor::kBottom, {0, 150}, kButtonSize)).OnClick(menu,
///     &UISettingsMenu::Close);
namespace hh::content {

// Placement, in canvas units with y up.

namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

inline constexpr Vec2 kButtonSize{620, 180};
inline constexpr Vec2 kSmallButtonSize{370, 150};
inline constexpr Vec2 kIconButtonSize{140, 146};

struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offset;
    Vec2 size;  // added to the anchors' span
    Vec2 pivot{0.5f};
};

/// With its centre `offset` away from a point of the parent: one of `Anchor`, or any shares of its width and height.
constexpr Place At(const Vec2& anchor, const Vec2& offset, const Vec2& size) { return {anchor, anchor, offset, size}; }
constexpr Place Centered(const Vec2& size, const Vec2& offset = Vec2(0)) { return At(Anchor::kCenter, offset, size); }
/// Fills the parent, less these margins.
Place Stretch(float left, float bottom, float right, float top);
Place Stretch(float margin = 0);

/// Gives an object that exists, such as the root of a pooled element, its rectangle.
UIRect& SetPlace(SceneObject& object, const Place& place);
/// An empty rectangle to group things in.
SceneObject& AddNode(SceneObject& parent, std::string name, const Place& place = Stretch());
/// The object's canvas group, added if it has none.
CanvasGroup& GroupOf(SceneObject& object);

// Screens. Each turns `root` into a canvas with a group and a `UIAnimator`, and returns the full-size page to fill.

/// Fades. A `backdrop` that is not clear covers the picture and stops the pointer.
SceneObject& MakeScreen(SceneObject& root, int sortOrder = SortOrder::kScreen, const Color& backdrop = kClear);
/// Springs up from the middle over a dimmer that stops the pointer.
SceneObject& MakePopUp(SceneObject& root, int sortOrder = SortOrder::kPopUp);

// Words.

/// Fixed text, or through `Tr` a localisation key.
struct Caption {
    Caption(const char* text) : text(text) {}
    Caption(std::string text) : text(std::move(text)) {}

    std::string text;
    bool isKey = false;
};
Caption Tr(std::string key);

/// One centred line of heavy type with an outline and a shadow, which shrinks to fit its place.
Text& AddLabel(SceneObject& parent, std::string name, const Caption& caption, float size, const Place& place,
               const Color& color = kWhite);
/// Wrapped lines without an outline, for running text on a card.
Text& AddParagraph(SceneObject& parent, std::string name, const Caption& caption, float size, const Place& place,
                   const Color& color = kWhite);

// Pictures.

/// Every icon in assets/Icons, each of which start-up loads, so that a missing one stops it rather than a later screen.
inline constexpr std::string_view kIcons[]{
    "AppIcon",    "ArrowLeft", "ArrowRight", "Back",       "Boss",         "Bug",        "Check",      "Close",
    "Cloud",      "Coin",      "Crown",      "Curves",     "Dice",         "Dot",        "DotOutline", "Double",
    "DoubleGate", "EmptyIcon", "Fever",      "Gap",        "Gem",          "Gift",       "Hand",       "Heart",
    "Kick",       "Lock",      "Magnet",     "Multiplier", "NarrowBridge", "Obstacles",  "Offline",    "Play",
    "Privacy",    "Question",  "Rays",       "Restart",    "Settings",     "Shield",     "Shirt",      "Shop",
    "SizeUp",     "SoundOff",  "SoundOn",    "Speed",      "Star",         "TripleGate", "Trophy",     "TwoPaths",
    "VibrateOff", "VibrateOn", "Video"};

/// One of `kIcons`.
Sprite IconSprite(std::string_view icon);
/// The object is named after the icon.
Image& AddIcon(SceneObject& parent, std::string_view icon, const Place& place);

/// A corner radius that makes a pill or a disc.
inline constexpr float kRound = 1e4f;
/// A flat shape.
Image& AddPanel(SceneObject& parent, std::string name, const Place& place, const Color& color, float radius = 0);
/// A soft round light, or in a dark colour a shadow.
Image& AddGlow(SceneObject& parent, const Place& place, const Color& color);
/// Slowly turning rays, to put behind a reward.
Image& AddRays(SceneObject& parent, const Place& place, const Color& color = Theme::kGold.WithAlpha(0.6f));
/// A raised, outlined card that stops the pointer.
SceneObject& AddCard(SceneObject& parent, std::string name, const Place& place, const Color& color = Theme::kCard);
/// A coloured plate with a heading on it. Returns the heading, whose parent is the plate.
Text& AddRibbon(SceneObject& parent, std::string name, const Caption& caption, const Place& place,
                const Color& color = Theme::kBlue);
/// A centred card with a ribbon, "Title", across its top edge. Keep the top 110 units free.
SceneObject& AddDialog(SceneObject& parent, const Caption& title, const Vec2& size, const Color& ribbon = Theme::kBlue);
/// An icon and an amount on a dark pill, for a balance or a price. Returns the amount, whose parent is the pill.
Text& AddPriceTag(SceneObject& parent, std::string name, const Caption& amount, const Place& place,
                  std::string_view icon = "Coin");

// Buttons. All but the tap area shrink and click when pressed. Their places must have a fixed size.

struct ButtonParts {
    SceneObject& object;
    Button& button;
    /// Where anything more that the button shows goes.
    SceneObject& face;
    Text* label = nullptr;
    Image* icon = nullptr;

    template <class T, class Class, class Result>
    ButtonParts OnClick(T& target, Result (Class::*method)()) const {
        button.onClick.Subscribe(&target, method);
        return *this;
    }
    /// `action` may capture components of the same template by reference.
    ButtonParts OnClick(Action action) const;
};

/// Big and rounded, with a darker lower lip. The caption or the icon may be empty.
ButtonParts AddButton(SceneObject& parent, std::string name, const Caption& caption, const Place& place,
                      const Color& color = Theme::kGreen, std::string_view icon = {});
ButtonParts AddIconButton(SceneObject& parent, std::string name, std::string_view icon, const Place& place,
                          const Color& color = Theme::kBlue);
/// The offer of a rewarded video.
ButtonParts AddVideoButton(SceneObject& parent, std::string name, const Caption& caption, const Place& place);
/// Words alone, for declining.
ButtonParts AddTextButton(SceneObject& parent, std::string name, const Caption& caption, const Place& place);
/// With an empty face, for tiles and tabs that bring their own look.
ButtonParts AddBareButton(SceneObject& parent, std::string name, const Place& place);
/// The red cross, "Close", on a card's top right corner.
ButtonParts AddCloseButton(SceneObject& card);
/// Invisible and silent.
ButtonParts AddTapArea(SceneObject& parent, std::string name, const Place& place = Stretch());
/// Gives a button, card or ribbon another colour.
void Recolor(SceneObject& object, const Color& color);

// Gauges and containers.

/// From 0 to 1 unless told otherwise. Its `fill` carries the coloured `Image`.
Slider& AddProgressBar(SceneObject& parent, std::string name, const Place& place, const Color& color = Theme::kGreen);
/// The same look for code that drives `fillAmount`. Returns the fill, whose parent is the track.
Image& AddFillBar(SceneObject& parent, std::string name, const Place& place, const Color& color = Theme::kGreen);
/// A ring on a dark disc, driven by `fillAmount`. Returns the ring, whose parent is the disc.
Image& AddRadialTimer(SceneObject& parent, std::string name, const Place& place, const Color& color = Theme::kGold);
TextField& AddTextField(SceneObject& parent, std::string name, std::string placeholder, const Place& place);

/// These centre their active children, whose places then give only their sizes.
SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing);
SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing);
SceneObject& AddGrid(SceneObject& parent, std::string name, const Place& place, int columns, float spacing);
/// A clipped list that scrolls up and down. Add the items to its `content`.
ScrollView& AddScrollList(SceneObject& parent, std::string name, const Place& place, int columns, float spacing);

// Motion, for an element that is already in its place. Give each its own object: wrap one in a node to combine two.

/// In from the edge that the element is anchored to, and out again with its screen; a corner counts as top or bottom.
/// At a side it must lie within 600 units of that edge.
UIComponentAnimator& SlideIn(SceneObject& element, float delay = 0);
/// Once, each time it is shown.
UIComponentEnterAnimator& Appear(SceneObject& element, UIComponentEnterAnimator::AnimType effect, float delay = 0);
UIComponentEnterAnimator& PopIn(SceneObject& element, float delay = 0);
/// For as long as it is shown.
UIComponentAnimator& Loop(SceneObject& element, UIComponentAnimator::ContinuousAnimType loop,
                          AnimSpeed speed = AnimSpeed::Normal);
UIComponentAnimator& Pulse(SceneObject& element, float scale = 1.06f);
UIComponentAnimator& Sway(SceneObject& element, const Vec2& reach);

}  // namespace hh::content
