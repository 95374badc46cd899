/*
 * Builds the screens that show what the player has earned: the coin panels after a run, the two
 * welcome-back dialogs and the gem reward. The coin line and the video offer are written against
 * UICoinsPanel, so the run's panels and the offline coin dialog can share them. Each builder adds
 * a component to the root and stores the parts in it; the earned amounts start as empty texts for
 * the component to fill. Parts that take turns are built together in the same spot.
 */
#include "content/Library.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "content/shop/ShopKit.h"
#include "game/ui/UIGemFragments.h"
#include "game/ui/UIHints.h"
#include "game/ui/UIOfflineRewardMenu.h"
#include "game/ui/UIScoreCoins.h"
#include "game/ui/UIVirtualCurrencyReward.h"

namespace hh::content {

namespace {

// `y` counts from the middle of the card. The burst shares the tag's place and is added after it,
// so it goes off around the amount and in front of it.
void AddCoinLine(SceneObject& card, UICoinsPanel& panel, float y) {
    const Place place = Centered({560, 140}, {0, y});
    panel.CoinsText = AddPriceTag(card, "Coins", "", place);
    panel.CoinsText->color = Theme::kGold;
    panel.CoinsBurstFX = AddUIEffect(card, "CoinsBurstFX", StarBurst(22, 380), place);
}

// `place` must carry a fixed size, because the button takes its own from it. Button and time bar
// hang on one node, stored as RVObj, so hiding that removes both; the bar sits just below the
// button.
void AddVideoOffer(SceneObject& parent, UICoinsPanel& panel, const Place& place) {
    SceneObject& offer = AddNode(parent, "VideoOffer", place);
    PopIn(offer);
    panel.RVObj = offer;
    panel.RVMsg =
        AddVideoButton(offer, "VideoButton", "2X", Centered(place.size)).OnClick(panel, &UICoinsPanel::OnRVClick).label;
    panel.RVFiller = AddFillBar(offer, "TimeLeft", At(Anchor::kBottom, {0, -34}, {380, 30}), Theme::kGold);
}

/// Returns the card, which has the coin line in its lower part.
SceneObject& MakeScorePanel(SceneObject& root, const Color& wallTop, const Color& wallBottom) {
    // One step below kScreen, because the game over and level complete screens open over this
    // panel.
    SceneObject& page = MakeScreen(root, SortOrder::kScreen - 1);
    AddWall(page, wallTop, wallBottom);
    auto& panel = root.Add<UIScoreCoins>();
    constexpr Vec2 kMiddle{0, 110};
    AddRays(page, Centered(Vec2(2100), kMiddle), kWhite.WithAlpha(0.3f));
    SceneObject& card = AddCard(page, "Card", Centered({820, 520}, kMiddle));
    PopIn(card);
    AddCoinLine(card, panel, -140);
    // This place counts from the middle of the page, while the coin line's -140 counts from the
    // card, which is itself 110 up. On the page the coin line is at -30, well above the offer's
    // upper edge at -290.
    AddVideoOffer(page, panel, Centered({480, 170}, {0, -375}));
    panel.VCUI = AddBalances(page).coins;
    panel.NewHighScoreFX = AddUIEffect(page, "NewHighScoreFX", ConfettiBurst(), Centered(Vec2(0), {0, 420}));
    return card;
}

void BuildScoreCoins(SceneObject& root) {
    SceneObject& card = MakeScorePanel(root, Color::Hex(0x3A2C9E), Color::Hex(0x2F9BF5));
    // MakeScorePanel has already added the component, so it has to run first. The score is left to
    // the caller because the two panels put it in different places.
    root.Require<UIScoreCoins>().ScoreText = AddLabel(card, "Score", "", 100, Centered({720, 250}, {0, 95}));
}

// The trophy takes the upper part of the card, so the score gets a flatter box. It spans -50 to
// 60, between the trophy's lower edge at 65 and the coin line's upper edge at -70.
void BuildBossDefeat(SceneObject& root) {
    SceneObject& card = MakeScorePanel(root, Color::Hex(0x5A22A8), Color::Hex(0xF2648C));
    AddIcon(card, "Trophy", Centered(Vec2(170), {0, 150}));
    root.Require<UIScoreCoins>().ScoreText = AddLabel(card, "Score", "", 90, Centered({720, 110}, {0, 5}));
}

/// The dialog that greets a returning player, with `icon` shining in it.
SceneObject& AddWelcomeBack(SceneObject& page, std::string_view icon) {
    SceneObject& card = AddDialog(page, Tr("welcome_back"), {880, 980});
    AddRays(card, Centered(Vec2(480), {0, 210}));
    AddIcon(card, icon, Centered(Vec2(250), {0, 210}));
    return card;
}

// In BuildOfflineReward the claim button and the video offer both stand here, one exactly over the
// other, which works only while one of them is shown.
constexpr Place kClaimPlace = At(Anchor::kBottom, {0, 165}, kButtonSize);

/// A small dial whose face runs down and up again, for the time that has passed.
void AddTimeIcon(SceneObject& card, const Vec2& offset) {
    Image& face = AddRadialTimer(card, "Time", Centered(Vec2(96), offset));
    face.strokeWidth = 0;
    face.Object().Add<UITimeIconAnim>().FillImage = face;
}

void BuildOfflineReward(SceneObject& root) {
    SceneObject& page = MakePopUp(root);
    auto& menu = root.Add<UIOfflineRewardMenu>();
    SceneObject& card = AddWelcomeBack(page, "Offline");
    AddTimeIcon(card, {-150, 135});
    menu.ScoreText = AddLabel(card, "Earned", "", 60, Centered({760, 90}, {0, 15}));
    AddCoinLine(card, menu, -120);
    menu.m_CollectButton =
        AddButton(card, "ClaimButton", Tr("collect"), kClaimPlace).OnClick(menu, &UIOfflineRewardMenu::Collect).object;
    AddVideoOffer(card, menu, kClaimPlace);
    menu.m_NoThanksButton =
        AddTextButton(card, "NoThanksButton", Tr("no_thanks"), At(Anchor::kBottom, {0, -110}, {600, 130}))
            .OnClick(menu, &UIOfflineRewardMenu::Close)
            .object;
    // Added last, and to the root instead of the page, so that the coin balance is drawn in front
    // of the pop-up.
    menu.VCUI = AddBalances(root).coins;
}

void BuildOfflineGems(SceneObject& root) {
    SceneObject& card = AddWelcomeBack(MakePopUp(root), "Gem");
    auto& menu = root.Add<UIOfflineGemsRewardMenu>();
    const Place amountPlace = Centered({560, 140}, {0, -80});
    // The dialog has two states, each under its own node. Both price tags use `amountPlace`, so
    // swapping the nodes removes the claim button while the amount stays where it was.
    SceneObject& before = AddNode(card, "Collect");
    menu.CollectObj = before;
    menu.GemsEarnedText = AddPriceTag(before, "Earned", "", amountPlace, "Gem");
    AddButton(before, "ClaimButton", Tr("collect"), kClaimPlace).OnClick(menu, &UIOfflineGemsRewardMenu::CollectReward);
    menu.AfterAmtObj = AddNode(card, "Collected");
    menu.AfterCollectAmtDisplayText = AddPriceTag(*menu.AfterAmtObj, "Amount", "", amountPlace, "Gem");
}

void BuildGemReward(SceneObject& root) {
    // One step above the pop-ups, so the reward covers a pop-up that is still open.
    SceneObject& page = MakeScreen(root, SortOrder::kPopUp + 1, Theme::kDim);
    auto& reward = root.Add<UIVirtualCurrencyReward>();
    AddRays(page, Centered(Vec2(1100)), Theme::kBlue.WithAlpha(0.5f));
    reward.TargetTweenObj = AddBalances(page).gems;
    reward.BigGem = AddIcon(page, "Gem", Centered(Vec2(480))).Object();
    PopIn(*reward.BigGem).animSpeed = AnimSpeed::Slow;
    reward.BurstFX = AddUIEffect(page, "BurstFX", StarBurst(30, 480, Theme::kBlue));
    reward.GemsGainedText = AddLabel(page, "Gained", "", 220, Centered({900, 260}));
    // Taken from the text itself, so both fields refer to one label and have to be replaced
    // together.
    reward.GemsGainedObj = reward.GemsGainedText->Object();
    PopIn(*reward.GemsGainedObj);

    reward.gemFragmentsScript = AddGemFragments(page);
    reward.GemFragmentsObj = reward.gemFragmentsScript->Object();
}

}  // namespace

void RegisterRewardScreens(Library& library) {
    // This panel and the boss one carry the same component type, so it is the name, not the type,
    // that tells them apart.
    library.AddPooled(GameTags::UI, "UI_ScoreCoins", BuildScoreCoins);
    library.AddPooled(GameTags::UI, "UI_BossDefeat", BuildBossDefeat, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_OfflineRewardMenu", BuildOfflineReward, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_OfflineGemsRewardMenu", BuildOfflineGems, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_VirtualCurrencyReward", BuildGemReward, kMadeOnDemand);
}

}  // namespace hh::content
