// Game over and level complete open over the coin panel, and leave the middle of the picture to it.

#include "content/Library.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "content/shop/ShopContent.h"
#include "game/feedback/AudioHelper.h"
#include "game/ui/DelayedUI.h"
#include "game/ui/UIContinueGameMenu.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UILevelComplete.h"
#include "game/ui/UILevelsBar.h"

namespace hh::content {

namespace {

// The ribbon's plate is the caption's parent, so both pop in as one piece. Level complete passes
// an empty caption and keeps the returned text to be filled in later.
Text& AddHeadline(SceneObject& page, const Caption& caption, const Color& color) {
    Text& headline = AddRibbon(page, "Headline", caption, Centered({960, 170}, {0, 500}), color);
    PopIn(*headline.Object().Parent());
    return headline;
}

/// A pulsing button that fills `holder`.
ButtonParts AddWayOn(SceneObject& holder, std::string name, const Caption& caption, std::string_view icon) {
    // The pulse has a node of its own between holder and button, so its scaling stays apart from
    // whatever works on the holder, such as the DelayedUI in BuildLevelComplete.
    SceneObject& pulse = AddNode(holder, "Pulse");
    Pulse(pulse, 1.04f);
    return AddButton(pulse, std::move(name), caption, Centered(kButtonSize), Theme::kGreen, icon);
}

void BuildContinueOffer(SceneObject& root) {
    SceneObject& page = MakePopUp(root, SortOrder::kScreen);
    auto& offer = root.Add<UIContinueGameMenu>();
    SceneObject& card = AddDialog(page, Tr("continue_title"), {860, 860}, Theme::kRed);
    offer.FillerImg = AddRadialTimer(card, "Countdown", Centered(Vec2(400), {0, 90}));
    Pulse(AddIcon(card, "Heart", Centered(Vec2(220), {0, 84})).Object(), 1.12f);
    AddVideoButton(card, "ContinueButton", Tr("revive"), At(Anchor::kBottom, {0, 160}, {700, 180}))
        .OnClick(offer, &UIContinueGameMenu::OnContinue);
    // The offset below the bottom anchor puts this button outside the card, its upper edge 45
    // under the card's. It is still the card's child and moves with it.
    offer.NoThanksBtnObj =
        AddTextButton(card, "NoThanksButton", Tr("no_thanks"), At(Anchor::kBottom, {0, -110}, {600, 130}))
            .OnClick(offer, &UIContinueGameMenu::OnSkip)
            .object;
}

void BuildGameOver(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    auto& screen = root.Add<UIGameOver>();
    AddHeadline(page, Tr("level_failed"), Theme::kRed);
    auto& thud = root.Add<AudioHelper>();
    thud.audioClipName = "Thud";
    thud.startDelay = 0.2f;
    thud.volume = 0.6f;
    AddWayOn(AddNode(page, "Restart", Centered(kButtonSize, {0, -400})), "RestartButton", Tr("retry"), "Restart")
        .OnClick(screen, &UIGameOver::RestartGame);
}

// Nothing is placed between the headline's lower edge at 415 and the best score's upper edge at
// -175. The coin panel's card, which spans -150 to 370, shows through that gap, so check both
// layouts before moving either.
void BuildLevelComplete(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    auto& screen = root.Add<UILevelComplete>();
    screen.m_UILevelBar = AddLevelsBar(page, Anchor::kCenter, {0, 700});
    screen.LevelText = AddHeadline(page, "", Theme::kBlue);
    screen.ScoreText = AddLabel(page, "BestScore", "", Theme::kBody, Centered({900, 70}, {0, -210}), Theme::kMuted);
    AddSkinOffers(AddNode(page, "SkinOffers", Centered({210, 210}, {410, -380})), screen);

    SceneObject& next = AddNode(page, "Next", Centered(kButtonSize, {0, -680}));
    // Called for its effect alone: the node has its group by the time DelayedUI is added to it.
    GroupOf(next);
    // The menu keeps the holder's component, not the button, so the delay covers the pulse and the
    // button together.
    screen.m_TapToContinueButton = next.Add<DelayedUI>();
    AddWayOn(next, "NextLevelButton", Tr("next_level"), "Play").OnClick(screen, &UILevelComplete::LoadNextLevel);
}

}  // namespace

void RegisterResultScreens(Library& library) {
    library.AddPooled(GameTags::UI, "UI_ContinueGameMenu", BuildContinueOffer);
    library.AddPooled(GameTags::UI, "UI_GameOver", BuildGameOver);
    library.AddPooled(GameTags::UI, "UI_LevelComplete", BuildLevelComplete);
}

}  // namespace hh::content
