// The screens that tell the player something and ask for no choice.
#include "content/Library.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "engine/render/VideoPlayer.h"
#include "game/ui/UILevelStartMenu.h"
#include "game/ui/UIResumeGame.h"
#include "game/ui/UITutorial.h"
#include "game/ui/UIUnlockablesMenu.h"
#include "game/ui/UIWidgets.h"

namespace hh::content {
namespace {

constexpr Place kOkPlace = At(Anchor::kBottom, {0, 145}, {520, 160});
// Shared by the tile and the list that shows it, so that the list's height and centring follow the
// tile's size.
constexpr Vec2 kUnlockableSize{520, 560};

void BuildTutorial(SceneObject& root) {
    SceneObject& card = AddDialog(MakePopUp(root), Tr("how_to_play"), {880, 1500});
    auto& tutorial = root.Add<UITutorial>();
    // The player sits on the root, while the picture it is shown in is a panel further down; the
    // tutorial component holds both.
    tutorial.videoPlayer = root.Add<VideoPlayer>();
    tutorial.videoPlayer->clip = kTutorialClip;

    // The clip is 3:4. A rim over its edge rounds the corners.
    const ButtonParts frame = AddTapArea(card, "Clip", At(Anchor::kTop, {0, -560}, {660, 880}));
    // The clip's frame is itself a tap area, and its clicks go to a component on the frame rather
    // than to the tutorial.
    frame.OnClick(frame.object.Add<UITutorialComponent>(), &UITutorialComponent::OnComponentEvent);
    AddPanel(frame.object, "Blank", Stretch(), Theme::kWell);
    // Must stay between the other two panels: the blank well lies behind the picture, and the rim
    // has to cover its square corners.
    tutorial.rawImg = AddPanel(frame.object, "Picture", Stretch(), kWhite);
    AddPanel(frame.object, "Rim", Stretch(-12), Theme::kInk, 38).strokeWidth = 18;

    AddParagraph(card, "Advice", Tr("tutorial_advice"), 50, At(Anchor::kBottom, {0, 362}, {780, 210}));
    AddButton(card, "Ok", Tr("ok"), kOkPlace).OnClick(tutorial, &UITutorial::CloseMenu);
}

void BuildUnlockablesMenu(SceneObject& root) {
    constexpr float kListWidth = 800;
    SceneObject& card = AddDialog(MakePopUp(root), "", {880, 980}, Theme::kPurple);
    auto& menu = root.Add<UIUnlockablesMenu>();
    // The dialog is given an empty title, and its text is then looked up by node name so that the
    // menu can set it later. The name must match the one AddDialog uses.
    menu.headerText = card.FindDescendant("Heading")->Require<Text>();

    SceneObject& view = AddTapArea(card, "List", At(Anchor::kTop, {0, -400}, {kListWidth, kUnlockableSize.y})).object;
    // Clips the row to the view, since the row grows wider than the list as tiles are added.
    view.Add<RectMask>();
    menu.content =
        AddRow(view, "Content", {Anchor::kTopLeft, Anchor::kTopLeft, {}, kUnlockableSize, Anchor::kTopLeft}, 30);
    auto& row = menu.content->Require<LayoutGroup>();
    row.fitWidth = true;
    // Comes to (800 - 520) / 2 = 140.
    row.padding = {(kListWidth - kUnlockableSize.x) / 2, 0};  // a lone tile sits in the middle
    menu.scroller = view.Add<ScrollView>();
    menu.scroller->axis = ScrollView::Axis::Horizontal;
    // The scroller moves this rectangle, which is anchored at the top left, so the row extends to
    // the right from the first tile.
    menu.scroller->content = menu.content->Get<UIRect>();

    AddButton(card, "Ok", Tr("ok"), kOkPlace).OnClick(menu, &UIUnlockablesMenu::CloseMenu);
}

void BuildUnlockableItem(SceneObject& root) {
    // The tile is no screen of its own, so its root is placed and sized directly, to fit the
    // menu's row. Its icon and name are placeholders that the item component holds references to.
    SetPlace(root, Centered(kUnlockableSize));
    auto& item = root.Add<UIUnlockableItem>();
    AddPanel(root, "Well", Stretch(), Theme::kWell, 48);
    AddRays(root, Centered(Vec2(450), {0, 50})).Object().Add<UIBGEnvColor>();
    item.Icon = AddIcon(root, "EmptyIcon", Centered(Vec2(290), {0, 50}));
    item.ItemNameText = AddLabel(root, "Name", "", 66, At(Anchor::kBottom, {0, 72}, {470, 90}));
}

// It fades itself, so it has no animator.
void BuildLevelStart(SceneObject& root) {
    root.Add<Canvas>(SortOrder::kScreen);
    // The banner lies over the game, so touches must pass through it to what is below.
    GroupOf(root).blocksPointer = false;
    root.Add<UILevelStartMenu>().msgText = AddRibbon(root, "Banner", "", Centered({900, 190}, {0, 260}));
}

void BuildResumeGame(SceneObject& root) {
    SceneObject& page = MakeScreen(root, SortOrder::kPopUp, Theme::kDim.WithAlpha(0.35f));
    auto& resume = root.Add<UIResumeGame>();
    resume.CountdownText = AddLabel(page, "Countdown", "", 420, Centered(Vec2(600), {0, 200}));
    // This is the object that carries the countdown text, so switching it off hides the figures.
    // With the button's object also at hand, the component can show either without the other.
    resume.CountDownObj = resume.CountdownText->Object();
    resume.ResumeButtonObj = AddButton(page, "ResumeButton", Tr("resume"), Centered({720, 180}), Theme::kGreen, "Play")
                                 .OnClick(resume, &UIResumeGame::ResumeGame)
                                 .object;
}

}  // namespace

// All five are registered with kMadeOnDemand.
void RegisterGuideScreens(Library& library) {
    library.AddPooled(GameTags::UI, "UI_Tutorial", BuildTutorial, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_UnlockablesMenu", BuildUnlockablesMenu, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_UnlockableItem", BuildUnlockableItem, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_LevelStartMenu", BuildLevelStart, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_ResumeGame", BuildResumeGame, kMadeOnDemand);
}

}  // namespace hh::content
