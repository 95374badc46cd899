/*
 * Builds three tapping games for the finish, each registered as a pooled screen. A builder makes
 * the page, puts the game's component on the root, covers the page with a tap button bound to that
 * component, and then stores the widgets it creates in the component's fields. The hint, rating
 * and power gauge are shared between games, so a change to one of those helpers shows in more than
 * one screen.
 */
#include "content/Library.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "engine/animation/Animator.h"
#include "game/finish/UITapTapSlider.h"
#include "game/finish/UITimingMeter.h"
#include "game/finish/UITimingTap.h"

namespace hh::content {

namespace {

/// The whole screen, counting presses rather than releases.
template <class Game>
SceneObject& AddTapButton(SceneObject& page, Game& game, void (Game::*tap)()) {
    const ButtonParts area = AddTapArea(page, "TapButton").OnClick(game, tap);
    // Set on the button that OnClick has just bound, so the handler runs as the finger goes down,
    // which matters where timing is judged.
    area.button.firesOnPress = true;
    return area.object;
}

SceneObject& AddTapHint(SceneObject& page, const Caption& caption) {
    SceneObject& hint = AddNode(page, "TapHint", At(Anchor::kBottom, {110, 380}, {760, 340}));
    Image& ripple = AddPanel(hint, "Ripple", Centered(Vec2(130), {-16, 135}), kWhite.WithAlpha(0.7f), kRound);
    ripple.strokeWidth = 10;
    // The ring and the hand pulse at the same speed but with factors on opposite sides of one, so
    // one grows as the other shrinks.
    Pulse(ripple.Object(), 1.4f).animSpeed = AnimSpeed::Fast;
    Pulse(AddIcon(hint, "Hand", Centered(Vec2(190), {0, 60})).Object(), 0.85f).animSpeed = AnimSpeed::Fast;
    AddLabel(hint, "Prompt", caption, 96, Centered({760, 120}, {0, -110}));
    return hint;
}

Text& AddRating(SceneObject& page) {
    // Starts empty; the game's component receives it as its text to fill.
    return AddLabel(page, "Rating", "", 140, At(Anchor::kTop, {0, -500}, {1000, 170}), Theme::kGold);
}

/// An upright gauge at the right edge, crowned by the kick. Returns the fill.
Image& AddPowerGauge(SceneObject& gauge) {
    // The order is the layering: later panels cover earlier ones. Negative insets let the rim and
    // frame stick out around the well, while the fill is inset by 7 to leave a border.
    AddPanel(gauge, "Rim", Stretch(-14), Theme::kInk, 50);
    AddPanel(gauge, "Frame", Stretch(-8), kWhite, 44);
    AddPanel(gauge, "Well", Stretch(), Theme::kWell, 36);
    // White, so that a caller can tint it through its colour, as BuildTimingCircle does with
    // orange.
    Image& fill = AddPanel(gauge, "Fill", Stretch(7), kWhite, 30);
    fill.fill = Image::Fill::Vertical;
    AddPanel(gauge, "Gloss", Stretch(18, 26, 66, 26), kWhite.WithAlpha(0.35f), kRound);
    for (const float mark : {0.25f, 0.5f, 0.75f}) {
        // Marks sit at fractions of the gauge's height, so they stay at the quarters if its size
        // changes.
        AddPanel(gauge, "Mark", At({0.5f, mark}, {}, {56, 8}), kWhite.WithAlpha(0.55f), kRound);
    }
    AddIcon(gauge, "Kick", At(Anchor::kTop, {0, 60}, Vec2(160)));
    return fill;
}

SceneObject& AddGaugeNode(SceneObject& page) {
    return AddNode(page, "Gauge", At(Anchor::kRight, {-125, -60}, {100, 720}));
}

void BuildTapMeter(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    auto& meter = root.Add<UITapTapSlider>();
    AddTapButton(page, meter, &UITapTapSlider::Tap);
    SceneObject& gauge = AddGaugeNode(page);
    meter.FillImg = AddPowerGauge(gauge);
    PopIn(gauge);
    meter.TapHelper = AddTapHint(page, Tr("tap_fast"));
    meter.rewardText = AddRating(page);
    PopIn(meter.rewardText->Object());
}

// Draws the band between two fill amounts, counted from the outer edge (0) to the centre (1). For
// 0.25 to 0.75 the ring is 390 across with a stroke of 130, which leaves a hole of 130: just the
// size of the ring that begins at 0.75.
void AddTimingRing(SceneObject& target, float minFill, float maxFill, const Color& color) {
    constexpr float kFullSize = 520;
    Image& ring = AddPanel(target, "Ring", Centered(Vec2((1 - minFill) * kFullSize)), color, kRound);
    // Halved because the full size is a diameter, while the stroke is a thickness along the
    // radius.
    ring.strokeWidth = (maxFill - minFill) * kFullSize / 2;
    auto& range = ring.Object().Add<TimingInnerCircle>();
    range.m_MinAmount = minFill;
    range.m_MaxAmount = maxFill;
}

void BuildTimingCircle(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    auto& game = root.Add<UITimingTap>();
    game.m_FillSpeed = 0.8f;
    game.m_CircleValueStartingColor = kWhite;
    game.m_CircleValueEndColor = Theme::kGold;
    AddTapButton(page, game, &UITimingTap::OnTap);

    SceneObject& target = AddNode(page, "Target", Centered(Vec2(520), {0, -200}));
    game.m_TapObject = target;
    // The three bands meet at 0.25 and 0.75 and together cover 0 to 1. The target and the outer
    // circle are 520 wide to match kFullSize, so the three sizes must change together.
    AddTimingRing(target, 0, 0.25f, Theme::kInk.WithAlpha(0.45f));
    AddTimingRing(target, 0.25f, 0.75f, Theme::kBlue.WithAlpha(0.55f));
    // The green ring gets a node of its own so that the game can reach the objective zone apart
    // from the other bands.
    game.m_objectiveZoneTransform = AddNode(target, "Objective");
    AddTimingRing(*game.m_objectiveZoneTransform, 0.75f, 1, Theme::kGreen);
    game.m_OuterCircle = AddPanel(target, "OuterCircle", Centered(Vec2(520)), kWhite, kRound);
    AddLabel(target, "Prompt", Tr("tap_on_green"), Theme::kHeading, At(Anchor::kBottom, {0, -90}, {900, 100}));

    game.m_TotalPowerTransform = AddGaugeNode(page);
    game.m_TotalPowerBar = AddPowerGauge(*game.m_TotalPowerTransform);
    game.m_TotalPowerBar->color = Theme::kOrange;
    game.rewardText = AddRating(page);
    PopIn(game.rewardText->Object());
}

std::shared_ptr<const StateMachine> StopAnimations() {
    using When = StateMachine::When;
    // Scales from 1 up to the peak at half time and back to 1. Equal ends let the looping clip
    // repeat without a jump.
    const auto bump = [](float scale, float seconds, bool looping) {
        AnimationClip clip{.seconds = seconds, .looping = looping};
        clip.tracks.push_back(
            {"Dial", AnimationClip::Channel::Scale, {{0, Vec3(1)}, {seconds / 2, Vec3(scale)}, {seconds, Vec3(1)}}});
        return clip;
    };
    return std::make_shared<StateMachine>(
        StateMachine{.states = {{"Idle"}, {"Normal", bump(1.1f, 0.3f, false)}, {"Perfect", bump(1.15f, 0.4f, true)}},
                     .transitions = {{"", "Perfect", When::BoolSet, "Perfect"},
                                     {"Perfect", "Idle", When::BoolClear, "Perfect"},
                                     {"", "Normal", When::Trigger, "Normal"},
                                     {"Normal", "Idle", When::ClipEnded}}});
}

void BuildTimingMeter(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    auto& meter = root.Add<UITimingMeter>();
    AddTapButton(page, meter, &UITimingMeter::OnSliderStop);

    // The marker swings 145 units either way, so the dial is drawn at that size and magnified.
    SceneObject& holder = AddNode(page, "Meter", Centered(Vec2(0), {0, -150}));
    // The dial shows 320 * 2.4 = 768 units wide. At the end of its swing the marker's edge is at
    // 145 + 9 = 154, still within the dial's half width of 160.
    holder.SetLocalScale(Vec3(2.4f));
    meter.onStopFXAnim = holder.Add<Animator>(StopAnimations());
    SceneObject& dial = AddNode(holder, "Dial", Centered({320, 40}));
    AddPanel(dial, "Rim", Stretch(-4), Theme::kInk, kRound);
    // The zones are stacked from widest to narrowest, each covering the middle of the last: green
    // reaches 30 units from the centre, gold 85, and orange fills the rest.
    AddPanel(dial, "Far", Stretch(), Theme::kOrange, kRound);
    AddPanel(dial, "Near", Centered({170, 40}), Theme::kGold);
    AddPanel(dial, "Middle", Centered({60, 40}), Theme::kGreen);
    meter.slider = AddPanel(dial, "Marker", Centered({18, 66}, {145, 0}), Theme::kInk, kRound).Object();
    AddPanel(*meter.slider, "Needle", Stretch(3), kWhite, kRound);
    meter.perfectPFX = AddUIEffect(holder, "PerfectFX", StarBurst(20, 150));

    meter.stopTypeText = AddRating(page);
    meter.TapHelper = AddTapHint(page, Tr("tap_on_green"));
    // Unlike in the tap meter, the hint starts hidden, and the component holds the reference with
    // which to show it.
    meter.TapHelper->SetActive(false);
}

}  // namespace

// The names are what the pooled screens are registered under. The tap meter is the only one here
// without kMadeOnDemand.
void RegisterFinishGames(Library& library) {
    library.AddPooled(GameTags::UI, "UI_TapTapSlider", BuildTapMeter);
    library.AddPooled(GameTags::UI, "UI_TimingTap", BuildTimingCircle, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_TimingMeter", BuildTimingMeter, kMadeOnDemand);
}

}  // namespace hh::content
