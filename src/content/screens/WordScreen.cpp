/*
 * Builds the bonus word pop-up and wires it to UIPickupWordProcessor, which sits on the root and
 * receives the taps to collect and to close. The helpers fill that component's fields with the
 * objects they make, while the offer to double the prize has a behaviour of its own. The order of
 * building matters, since later siblings lie over earlier ones.
 */
#include "content/Library.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "game/progress/GameStatistics.h"
#include "game/ui/UIGemFragments.h"
#include "game/ui/UIHints.h"
#include "game/ui/UIPickupWordProcessor.h"
#include "game/ui/UIWatchRewardedVideo.h"

namespace hh::content {
namespace {

constexpr Vec2 kCardSize{900, 1240};
constexpr Vec2 kPrizeOffset{0, -90};

// Shine, reward and gained amount are separate children of one node, each with its own field on
// `screen`, so that each can be shown or hidden without the others.
void AddPrize(SceneObject& card, UIPickupWordProcessor& screen) {
    SceneObject& prize = AddNode(card, "Prize", Centered(Vec2(560), kPrizeOffset));
    SceneObject& shine = AddNode(prize, "Shine");
    screen.RewardReadyShineFX = shine;
    AddRays(shine, Stretch());
    ParticleSettings stars = StarBurst(18, 320);
    // These stars start whenever their object is enabled, and so come with the shine. BurstFX
    // below keeps the default setting.
    stars.playOnEnable = true;
    screen.StarsFX = AddUIEffect(shine, "StarsFX", stars);

    screen.RewardObj = AddNode(prize, "Reward");
    Pulse(AddIcon(*screen.RewardObj, "Gem", Centered(Vec2(290), {0, 40})).Object());
    screen.RewardAmtText = AddLabel(*screen.RewardObj, "Amount", "", Theme::kTitle, Centered({400, 130}, {0, -160}));

    screen.GemsGainedText = AddLabel(prize, "Gained", "", 220, Centered({700, 260}), Theme::kGold);
    screen.GemsGainedObject = screen.GemsGainedText->Object();
    PopIn(*screen.GemsGainedObject);
    screen.BurstFX = AddUIEffect(prize, "BurstFX", StarBurst(30, 480, Theme::kBlue));
}

SceneObject& AddTapHint(SceneObject& card) {
    SceneObject& hint = AddNode(card, "TapHint");
    auto& finger = hint.Add<UITapHint>();
    // The hand is set off from the prize's centre: (0, -90) plus (170, -50) puts it at (170, -140)
    // on the card.
    finger.targetIcon = AddIcon(hint, "Hand", Centered(Vec2(190), kPrizeOffset + Vec2(170, -50)));
    finger.onTime = 0.8f;
    finger.cycleTime = 0.3f;
    // On the card, between the prize and the count of words: below it would lie over the menu's own buttons.
    Pulse(AddLabel(hint, "Prompt", Tr("tap_to_collect"), 68, At(Anchor::kBottom, {0, 232}, {800, 100})).Object());
    return hint;
}

void AddWordCount(SceneObject& card) {
    SceneObject& row =
        AddPanel(card, "Words", At(Anchor::kBottom, {0, 115}, {740, 100}), Theme::kWell, kRound).Object();
    AddLabel(row, "Name", Tr("words_collected"), 46, Stretch(44, 0, 180, 0), Theme::kMuted).format.align =
        TextAlign::Left;
    // The number covers the stretch from 160 to 40 before the row's right edge. The name stops 180
    // before that edge, so the two stay 20 apart.
    Text& count = AddLabel(row, "Count", "", Theme::kBody, At(Anchor::kRight, {-100, 0}, {120, 80}), Theme::kGold);
    count.format.align = TextAlign::Right;
    ShowStatistic(count, GameStatistics::WORDS_COLLECTED);
}

/// Covers the card.
SceneObject& AddDoubleOffer(SceneObject& card) {
    // The panel is 100 shorter than the card and 50 lower, so their bottom edges meet: the card
    // runs from -620 to 620, the panel from -620 to 520. The top 100 units of the card stay in
    // view.
    SceneObject& panel = AddCard(card, "DoubleOffer", Centered(kCardSize - Vec2(0, 100), {0, -50}));
    auto& offer = panel.Add<UIWatchRewardedVideo>();
    offer.FillerImage = AddRadialTimer(panel, "Countdown", Centered(Vec2(440), {0, 200}));
    AddIcon(panel, "Gem", Centered(Vec2(240), {0, 195}));
    offer.RewardText = AddVideoButton(panel, "VideoButton", "", Centered(kButtonSize, {0, -180}))
                           .OnClick(offer, &UIWatchRewardedVideo::WatchAd)
                           .label;
    AddTextButton(panel, "NoThanksButton", Tr("no_thanks"), Centered({600, 130}, {0, -380}))
        .OnClick(offer, &UIWatchRewardedVideo::Skip);
    return panel;
}

void BuildWordScreen(SceneObject& root) {
    SceneObject& page = MakePopUp(root);
    auto& screen = root.Add<UIPickupWordProcessor>();
    SceneObject& card = AddDialog(page, Tr("bonus_word"), kCardSize, Theme::kPurple);
    // Left empty here, as the word itself belongs to the screen's behaviour.
    screen.WordText = AddLabel(card, "Word", "", Theme::kHuge, At(Anchor::kTop, {0, -210}, {780, 190}));
    screen.RewardFillImage = AddFillBar(card, "Progress", At(Anchor::kTop, {0, -340}, {640, 56}));
    AddPrize(card, screen);
    AddWordCount(card);
    screen.FingerTapHintObj = AddTapHint(card);

    // A tap anywhere collects, so the area reaches far beyond the card.
    AddTapArea(card, "ClaimButton", Stretch(-Canvas::kWidth)).OnClick(screen, &UIPickupWordProcessor::CollectReward);
    // Comes after the tap area, so that the offer's buttons lie over it. Built earlier, they would
    // be covered and a tap on them would collect instead. The close button follows last for the
    // same reason.
    screen.WatchAdFor2XObj = AddDoubleOffer(card);
    AddCloseButton(card).OnClick(screen, &UIPickupWordProcessor::CloseMenu);

    // Both balances are shown, but just the gem icon is kept, because this screen pays out gems.
    screen.VCImg = AddBalances(root).gems;
    screen.GemsFragmentsScript = AddGemFragments(root);
}

}  // namespace

void RegisterWordScreen(Library& library) {
    library.AddPooled(GameTags::UI, "UI_ObjectivesMenu", BuildWordScreen, kMadeOnDemand);
}

}  // namespace hh::content
