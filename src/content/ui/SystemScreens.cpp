/*
 * Builds the loading overlays, toasts and pop-ups, and registers the full loading canvas as a
 * plain template and the rest as pooled UI. The builders share their parts: one loading sign
 * serves both overlays, one toast serves two positions and entrances, and one message body serves
 * both dialogs. The game components sit on the root and are handed the labels, icons and groups
 * they work with.
 */
#include "content/ui/SystemScreens.h"

#include "content/Library.h"
#include "content/ui/Branding.h"
#include "game/flow/LevelLoader.h"
#include "game/ui/UIConfirmMenu.h"
#include "game/ui/UILevelLoading.h"
#include "game/ui/UINotification.h"
#include "game/ui/UIPopUpHelper.h"

namespace hh::content {
namespace {

constexpr Vec2 kToastSize{960, 170};
constexpr Vec2 kPopUpIconSize{220};

/// Four blocks that rock in a wave, over the word.
void AddLoadingSign(SceneObject& parent, const Vec2& offset) {
    SceneObject& sign = AddNode(parent, "LoadingSign", Centered({700, 500}, offset));
    float level = 0;
    for (const Color& color : {Theme::kPurple, Theme::kBlue, Theme::kGold, Theme::kRed}) {
        // Blocks 72 high are set 70 apart, at y = -50, 20, 90 and 160, so neighbours overlap
        // slightly and leave no gap.
        SceneObject& block = AddStackBlock(sign, Centered({300, 72}, {0, level * 70 - 50}), color).Object();
        // The sway grows with the square of the level, 0, 4, 16 and 36, so the bottom block stands
        // still and the top one moves most.
        Sway(block, {level * level * 4, 0}).animSpeed = AnimSpeed::Fast;
        ++level;
    }
    AddLabel(sign, "Loading", Tr("loading"), Theme::kHeading, At(Anchor::kBottom, {0, 70}, {700, 110}));
}

void BuildLoadingCanvas(SceneObject& root) {
    root.Add<Canvas>(SortOrder::kLoading);
    // This canvas is not made with MakeScreen and so has no UIAnimator; UILevelLoading is given
    // the group instead.
    CanvasGroup& group = GroupOf(root);
    root.Add<UILevelLoading>().cg = group;
    AddSkyBackdrop(root);
    AddLogo(root);
    AddLoadingSign(root, {0, -280});
}

void BuildGenericLoading(SceneObject& root) { AddLoadingSign(MakeScreen(root, SortOrder::kLoading, Theme::kDim), {}); }

/// Returns the toast's plate.
SceneObject& BuildToast(SceneObject& root, const Place& place) {
    SceneObject& plate = AddCard(MakeScreen(root, SortOrder::kToast), "Toast", place);
    // MakeScreen has already put a group on the root, and GroupOf finds that one; called before
    // it, the root would end up with two. Turning the flag off lets presses reach what lies under
    // the toast.
    GroupOf(root).blocksPointer = false;
    root.Add<UINotification>();
    Text& message = AddLabel(plate, "Message", "", Theme::kHeading, Stretch(40, 20, 40, 12));
    message.format.wrap = true;
    root.Add<UIInfoNotification>().infoText = message;
    return plate;
}

void BuildTopToast(SceneObject& root) { SlideIn(BuildToast(root, At(Anchor::kTop, {0, -300}, kToastSize))); }

void BuildMiddleToast(SceneObject& root) { PopIn(BuildToast(root, Centered(kToastSize))); }

/// The message, and an icon that sits `iconHeight` above the card's edge so that its absence leaves no gap.
UIPopUpHelper& AddPopUpBody(SceneObject& root, SceneObject& card, float iconHeight) {
    auto& helper = root.Add<UIPopUpHelper>();
    // The lower margin of 250 keeps the text clear of the buttons. In the 900 by 620 card the
    // message gets 760 by 250.
    helper.InfoText = AddParagraph(card, "Message", "", Theme::kBody, Stretch(70, 250, 70, 120));
    helper.OptionalIcon = AddIcon(card, "EmptyIcon", At(Anchor::kTop, {0, iconHeight}, kPopUpIconSize));
    return helper;
}

void BuildInfoPopUp(SceneObject& root) {
    SceneObject& card = AddCard(MakePopUp(root), "Dialog", Centered({900, 620}));
    UIPopUpHelper& helper = AddPopUpBody(root, card, 0);
    AddButton(card, "Ok", Tr("ok"), At(Anchor::kBottom, {0, 145}, kSmallButtonSize))
        .OnClick(helper, &UIPopUpHelper::Ok);
}

/// It has two kinds of opener, so both components hear the buttons; only the one that was initialised answers.
void BuildConfirmMenu(SceneObject& root) {
    SceneObject& card = AddDialog(MakePopUp(root), "", {940, 660});
    UIPopUpHelper& helper = AddPopUpBody(root, card, 190);
    // AddDialog makes the heading, and it is reached by name, so the name here must match the one
    // used there.
    helper.PopUpTitle = card.FindDescendant("Heading")->Get<Text>();
    // The dialog was made with an empty title, so the helper's default fills it until an opener
    // sets another.
    helper.PopUpTitle->text = helper.defaultTitle;

    auto& menu = root.Add<UIConfirmMenu>();
    // Both components write to the same two labels, so the dialog looks alike whichever of them
    // opens it.
    menu.Title = helper.PopUpTitle;
    menu.MsgText = helper.InfoText;

    AddButton(card, "No", Tr("no"), At(Anchor::kBottom, {-210, 145}, kSmallButtonSize), Theme::kRed)
        .OnClick(menu, &UIConfirmMenu::OnClickNo)
        .OnClick(helper, &UIPopUpHelper::Cancel);
    AddButton(card, "Yes", Tr("yes"), At(Anchor::kBottom, {210, 145}, kSmallButtonSize))
        .OnClick(menu, &UIConfirmMenu::OnClickYes)
        .OnClick(helper, &UIPopUpHelper::Confirm);
}

}  // namespace

void RegisterSystemScreens(Library& library) {
    // The path comes from the loader's own constant, so the template and whoever loads it cannot
    // drift apart.
    Templates::Register(std::string(LevelLoader::kLoadingScreenPath), BuildLoadingCanvas);

    constexpr PoolSettings kOnDemand{.minCount = 0};
    library.AddPooled(GameTags::UI, "UI_GenericLoadingDisplay", BuildGenericLoading, kOnDemand);
    library.AddPooled(GameTags::UI, "UI_InfoNotification", BuildTopToast, kOnDemand);
    library.AddPooled(GameTags::UI, "UI_InfoNotificationMiddle", BuildMiddleToast, kOnDemand);
    library.AddPooled(GameTags::UI, "UI_InfoPopUp", BuildInfoPopUp, kOnDemand);
    library.AddPooled(GameTags::UI, "UI_ConfirmMenu", BuildConfirmMenu, kOnDemand);
}

}  // namespace hh::content
