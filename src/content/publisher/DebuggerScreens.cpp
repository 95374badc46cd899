/*
 * Builds the debugger's layouts in code and registers each under the path its own class names. The
 * overlay holds a strip of tabs and a node for pages, a page holds a scrolling list, and a row or
 * tab is a Widget on the template's root. Each row builder creates the parts its kind needs and
 * points the Widget's fields at them. Captions and values start empty or blank, so their text has
 * to be set after a template is instantiated.
 */
#include "content/publisher/PublisherContent.h"
#include "content/ui/UIKit.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Toggle.h"
#include "publisher/debugger/Overlay.h"
#include "publisher/debugger/Screen.h"

namespace hh::content {
namespace {

using Corvane::Debugger::Overlay;
using Corvane::Debugger::Screen;
using Corvane::Debugger::Widget;

constexpr Vec2 kRowSize{1000, 130};
constexpr float kRowRadius = 28;
constexpr float kRowType = 50;

/// One plain line, in which markup means nothing.
Text& AddLine(SceneObject& parent, std::string name, const Place& place, TextAlign align, const Color& color = kWhite) {
    Text& line = AddParagraph(parent, std::move(name), "", kRowType, place, color);
    line.format.wrap = false;
    line.format.richText = false;
    line.format.align = align;
    return line;
}

// The Widget goes on the root itself, which lets AddRowButton reach the row through
// widget.Object().
Widget& MakeRow(SceneObject& root, const Vec2& size = kRowSize) {
    SetPlace(root, Centered(size));
    return root.Add<Widget>();
}

/// A plate that takes presses, with the caption on its left half.
Widget& MakePlateRow(SceneObject& root) {
    Widget& widget = MakeRow(root);
    // The plate is what a press hits, while the Button or Toggle that the callers add sits on the
    // root above it.
    AddPanel(root, "Plate", Stretch(), Theme::kWell, kRowRadius).hitTarget = true;
    widget.label = AddLine(root, "Caption", Stretch(36, 0, 490, 0), TextAlign::Left);
    return widget;
}

// The widget's label becomes the button's own, so setting the row's caption changes the words on
// the button.
void AddRowButton(Widget& widget, const Place& place) {
    const ButtonParts parts = AddButton(widget.Object(), "Action", " ", place, Theme::kBlue);
    widget.button = parts.button;
    widget.label = parts.label;
}

void BuildTitle(SceneObject& root) {
    Widget& widget = MakeRow(root, {kRowSize.x, 100});
    widget.label = AddLine(root, "Caption", Stretch(12, 0, 12, 26), TextAlign::Left, Theme::kGold);
}

// On a row 1000 wide the caption's box runs from 36 to 510 and the value's from 460 to 964. They
// share 50 units, but align to opposite sides.
void BuildPair(SceneObject& root) {
    Widget& widget = MakePlateRow(root);
    widget.value = AddLine(root, "Value", Stretch(460, 0, 36, 0), TextAlign::Right, Theme::kMuted);
    widget.button = root.Add<Button>();
}

void BuildButton(SceneObject& root) { AddRowButton(MakeRow(root), Centered(kRowSize)); }

// The field takes 600 of the row's 1000, the button 380, and the gap between them 20.
void BuildInput(SceneObject& root) {
    Widget& widget = MakeRow(root);
    widget.field = AddTextField(root, "Field", "", Stretch(0, 4, 400, 4));
    AddRowButton(widget, At(Anchor::kRight, {-190, 0}, {380, kRowSize.y}));
}

// The knob is 64 across and 36 off centre, so it reaches 68 of the track's 76 to that side. That
// leaves a rim of 8, the same as above and below it in a track 80 high.
SceneObject& AddSwitch(SceneObject& row, std::string name, const Color& color, float knobOffset) {
    SceneObject& track =
        AddPanel(row, std::move(name), At(Anchor::kRight, {-112, 0}, {152, 80}), color, kRound).Object();
    AddPanel(track, "Knob", Centered(Vec2(64), {knobOffset, 0}), kWhite, kRound);
    return track;
}

void BuildToggle(SceneObject& root) {
    Widget& widget = MakePlateRow(root);
    // With no value beside it, the caption may run on to 780. The switch begins at 812.
    SetPlace(widget.label->Object(), Stretch(36, 0, 220, 0));
    widget.toggle = root.Add<Toggle>();
    widget.toggle->onMark = AddSwitch(root, "On", Theme::kGreen, 36);
    widget.toggle->offMark = AddSwitch(root, "Off", Theme::kGrey, -36);
}

// Two tabs of 490 and a gap of 20 fill the overlay's tab strip, which is 1000 wide.
void BuildTab(SceneObject& root) {
    Widget& widget = MakeRow(root, {490, 116});
    AddPanel(root, "Plate", Stretch(), Theme::kWell, kRowRadius).hitTarget = true;
    widget.selectedMark = AddPanel(root, "Selected", Stretch(), Theme::kPurple, kRowRadius).Object();
    widget.label = AddLine(root, "Caption", Stretch(24, 0, 24, 0), TextAlign::Center);
    widget.button = root.Add<Button>();
}

void BuildPage(SceneObject& root) {
    SetPlace(root, Stretch());
    // Rows go into the list's content and not onto the page, or they would not scroll.
    root.Add<Screen>().parent = AddScrollList(root, "Rows", Stretch(), 1, 20).content->Object();
}

void BuildOverlay(SceneObject& root) {
    root.Add<Canvas>(SortOrder::kDebugger);
    auto& overlay = root.Add<Overlay>();
    AddPanel(root, "Backdrop", Stretch(), Theme::kInk).hitTarget = true;
    AddLabel(root, "Heading", Tr("debugger"), Theme::kHeading, At(Anchor::kTop, {0, -116}, {700, 120}));
    AddIconButton(root, "CloseDebugger", "Close", At(Anchor::kTopRight, {-132, -116}, kIconButtonSize), Theme::kRed)
        .OnClick(overlay, &Overlay::Close);
    // The strip's lower edge is 355 below the top, and the pages begin at 370.
    overlay.tabParent = AddRow(root, "Tabs", At(Anchor::kTop, {0, -290}, kRowSize), 20);
    overlay.pageParent = AddNode(root, "Pages", Stretch(0, Theme::kMargin, 0, 370));
}

}  // namespace

void RegisterDebuggerScreens() {
    Templates::Register(std::string(Overlay::kTemplatePath), BuildOverlay);
    Templates::Register(std::string(Screen::kTemplatePath), BuildPage);
    Templates::Register(std::string(Widget::kTabPath), BuildTab);
    Templates::Register(std::string(Widget::kTitlePath), BuildTitle);
    Templates::Register(std::string(Widget::kPairPath), BuildPair);
    Templates::Register(std::string(Widget::kButtonPath), BuildButton);
    Templates::Register(std::string(Widget::kInputPath), BuildInput);
    Templates::Register(std::string(Widget::kTogglePath), BuildToggle);
}

}  // namespace hh::content
