/*
 * Builds what is on the picture during a run: the main display with its touch surface, score and
 * fever gauge, and the templates for floating texts, power-up dials, flying coins and the word
 * card. UIMainGame holds the parts of the main display, while the other pieces are pooled
 * separately and carry their own components. The floating texts share one skeleton, in which the
 * root has the component and a Body node below it takes the animation. The touch surface fills the
 * page, so floating texts and the word card are set to let presses through.
 */
#include "content/Library.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "game/ui/UICoinDynamic.h"
#include "game/ui/UIDynamicRichText.h"
#include "game/ui/UIFeverModeBar.h"
#include "game/ui/UIMainGame.h"
#include "game/ui/UIPickupWordProcessorBasic.h"
#include "game/ui/UIPowerUp.h"
#include "game/ui/UITouchControl.h"

namespace hh::content {

namespace {

using Effect = UIComponentEnterAnimator::AnimType;

// Shared by the score and its impact burst, so that moving one moves the other.
constexpr Vec2 kScoreOffset{0, -270};

void AddFeverBar(SceneObject& page) {
    SceneObject& node = AddNode(page, "FeverBar", At(Anchor::kTop, {0, -405}, {520, 56}));
    auto& bar = node.Add<UIFeverModeBar>();
    // The component and the embers stay on the outer node, while MainContainer is this inner one.
    // Hiding the gauge therefore switches off neither of them.
    SceneObject& container = AddNode(node, "Gauge");
    PopIn(container);
    bar.MainContainer = container;
    bar.FillerBar = AddFillBar(container, "Track", Stretch());
    AddIcon(container, "Fever", At(Anchor::kLeft, {-14, 10}, Vec2(108)));
    // The embers start at rest and only the acceleration lifts them. One that lives 0.7 seconds
    // rises about 0.5 * 420 * 0.49 = 103 units, one of 0.4 seconds about 34.
    bar.FeverFX = AddUIEffect(node, "Embers",
                              {.looping = true,
                               .rate = 45,
                               .emitter = ParticleSettings::Emitter::Box,
                               .boxSize = {500, 30, 0},
                               .lifetime = {0.4f, 0.7f},
                               .speed = {0, 0},
                               .size = {18, 38},
                               .acceleration = {0, 420, 0},
                               .look = ParticleSettings::Look::Disc,
                               .palette = {Theme::kGold, Theme::kOrange},
                               .sizeOverLife = {{0, 1}, {1, 0.2f}}});
}

/// A red glow from the picture's edges inwards, which leaves the road clear.
void AddHitFlash(SceneObject& page, UIMainGame& hud) {
    // The negative inset puts the panel's edge 140 outside the picture. Of the band of 230 drawn
    // inwards from there, about 90 falls inside before softening, so the middle stays clear.
    Image& flash = AddPanel(page, "HitFlash", Stretch(-140), Theme::kRed.WithAlpha(0.6f), 320);
    flash.strokeWidth = 230;
    flash.softness = 150;
    hud.FXPanel = flash;
    hud.FXPanelCG = GroupOf(flash.Object());
}

void BuildMainGame(SceneObject& root) {
    SceneObject& page = MakeScreen(root, SortOrder::kHud);
    auto& hud = root.Add<UIMainGame>();
    hud.CG = GroupOf(root);

    // The panel is invisible and is there to be pressed, which it is only as a hit target. It goes
    // in first, so that anything pressable added later lies in front of it.
    Image& surface = AddPanel(page, "TouchSurface", Stretch(), kClear);
    surface.hitTarget = true;
    surface.Object().Add<UITouchControl>();
    AddHitFlash(page, hud);

    hud.VCUI = AddBalances(page).coins;
    // Added before the score, so that the burst goes off behind the digits.
    hud.impactFX = AddUIEffect(page, "ImpactFX", StarBurst(28, 380), At(Anchor::kTop, kScoreOffset, Vec2(0)));
    hud.ScoreText = AddLabel(page, "Score", "0", 150, At(Anchor::kTop, kScoreOffset, {800, 170}));
    AddFeverBar(page);
    hud.FeverModeText =
        AddLabel(page, "Fever", Tr("fever"), Theme::kTitle, At(Anchor::kTop, {0, -520}, {800, 130}), Theme::kGold)
            .Object();
    Pulse(*hud.FeverModeText, 1.15f).animSpeed = AnimSpeed::Fast;

    // Dials are 148 high with gaps of 24, so four need 664 of the 720 and a fifth would not fit.
    // They fill the column from the top.
    SceneObject& powerUps = AddColumn(page, "PowerUps", At(Anchor::kTopLeft, {122, -560}, {150, 720}), 24);
    powerUps.Require<LayoutGroup>().alignment = Anchor::kTop;
    hud.PowerUpsContainer = powerUps;
    hud.ScoreTextPos = AddNode(page, "FloatingTexts", Centered(Vec2(0), {0, -330}));
}

/// The caller gives the font size; `scale` is how much larger this template shows it.
UIDynamicRichText& MakeFloatingText(SceneObject& root, const Color& color, float scale) {
    SetPlace(root, Centered(Vec2(0)));
    // These texts appear over the touch surface and would otherwise catch the player's swipes.
    GroupOf(root).blocksPointer = false;
    auto& text = root.Add<UIDynamicRichText>();
    text.fadeOutUpAndReturn = true;
    SceneObject& body = AddNode(root, "Body", Centered(Vec2(0)));
    // The box is divided by the scale that the label then gets, so the text has 1000 by 360 on the
    // canvas at any scale. At 1.6 the box itself is 625 by 225.
    text.MainText = AddLabel(body, "Main", "", Theme::kBody, Centered(Vec2(1000, 360) / scale), color);
    text.MainText->Object().SetLocalScale(Vec3(scale));
    return text;
}

// Relies on the label being a direct child of Body. Animations go on the Body because the label's
// own scale already holds the template's size.
SceneObject& BodyOf(const UIDynamicRichText& text) { return *text.MainText->Object().Parent(); }

// Copies the colour and scale into the template, which outlives the arguments of this call.
Template PoppingText(const Color& color, float scale) {
    return [=](SceneObject& root) { PopIn(BodyOf(MakeFloatingText(root, color, scale))); };
}

// Points come up to twenty times a second, so each darts away to make room for the next.
void BuildPointsText(SceneObject& root) {
    constexpr Vec2 kDart{0, 560};
    SceneObject& body = BodyOf(MakeFloatingText(root, kWhite, 0.85f));
    // This is where the dart ends: (0, 560) + (300, -120) = (300, 440). The animator brings the
    // text up by kDart, so it starts from (300, -120), and a longer dart moves the end, not the
    // start.
    body.Require<UIRect>().SetAnchoredPosition(kDart + Vec2(300, -120));
    auto& dart = body.Add<UIComponentEnterAnimator>();
    dart.animType = Effect::FadeInFromDown;
    dart.easeType = Ease::Linear;
    dart.fadeMoveValues = Vec3(kDart, 0);
}

void BuildImpactText(SceneObject& root) {
    UIDynamicRichText& text = MakeFloatingText(root, Theme::kGold, 1.9f);
    // MakeFloatingText has just turned this on, so it can only be turned off after that call.
    text.fadeOutUpAndReturn = false;
    text.AnimateGlow = true;
    text.defGlowPower = 0.6f;
    // It lands as the score begins to count.
    UIComponentEnterAnimator& landing = Appear(BodyOf(text), Effect::BigToNormal);
    landing.animSpeed = AnimSpeed::Normal;
    // InCubic starts slowly and gathers speed, so the text shrinks fastest just as it lands.
    landing.easeType = Ease::InCubic;
}

void BuildPowerUpTimer(SceneObject& root) {
    SetPlace(root, Centered(Vec2(148)));
    auto& timer = root.Add<UIPowerUp>();
    timer.Filler = AddRadialTimer(root, "Timer", Stretch());
    // The inset of 28 leaves the icon 92 across, with the dial showing all round it.
    timer.Icon = AddIcon(root, "EmptyIcon", Stretch(28));
}

void BuildFlyingCoin(SceneObject& root) {
    SetPlace(root, Centered(Vec2(76)));
    root.Add<UICoinDynamic>();
    AddIcon(root, "Coin", Stretch());
}

void BuildWordStatus(SceneObject& root) {
    SceneObject& page = MakeScreen(root, SortOrder::kHud);
    // The card shares the main display's sort order, and without this it could take presses meant
    // for the touch surface.
    GroupOf(root).blocksPointer = false;
    auto& status = root.Add<UIPickupWordProcessorBasic>();
    // Under the fever bar, above the horizon: at the bottom a tall stack's camera puts the character behind it.
    SceneObject& card = AddCard(page, "Card", At(Anchor::kTop, {0, -620}, {720, 160}));
    PopIn(card);
    // Word and bar keep to the left and the reward to the right: the word's box ends at 95 and the
    // reward's begins at 125, each 35 from its side of the card.
    status.WordText = AddLabel(card, "Word", "", Theme::kHeading, Centered({420, 84}, {-115, 24}));
    status.RewardFillImage = AddFillBar(card, "Progress", Centered({400, 28}, {-115, -36}));
    status.RewardAmtText = AddPriceTag(card, "Reward", "", Centered({200, 80}, {225, 6}), "Gem");
}

}  // namespace

void RegisterRunScreens(Library& library) {
    library.AddPooled(GameTags::UI, "UI_MainGame", BuildMainGame);
    // PoppingText runs here, at registration, and the library keeps the template it returns. The
    // three texts made this way differ in nothing but colour and scale.
    library.AddPooled(GameTags::UI, "UI_GenericText", PoppingText(Theme::kGold, 1.35f));
    library.AddPooled(GameTags::UI, "UI_GenericText2", BuildPointsText);
    library.AddPooled(GameTags::UI, "UI_ComboScoreText", PoppingText(Theme::kOrange, 1.3f), kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_CheckpointText", PoppingText(Theme::kGreen, 1.6f), kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_ImpactText", BuildImpactText);
    library.AddPooled(GameTags::UI, "UI_PowerUp", BuildPowerUpTimer, kMadeOnDemand);
    library.AddPooled(GameTags::UI, "UI_CoinDynamic", BuildFlyingCoin);
    library.AddPooled(GameTags::UI, "UI_PickupWordStatusDuringGame", BuildWordStatus, kMadeOnDemand);
}

}  // namespace hh::content
