/*
 * Builds the consent dialog, the banner and the two ad cards, and registers each under a path that
 * the publisher's classes name. The dialog and the cards put their component on the root first,
 * because their buttons are then wired to its methods. Both cards get their canvas, backdrop and
 * clickable picture from AddAdFrame, and add their own way to close. The banner has no handlers
 * and only draws.
 */
#include "content/publisher/PublisherContent.h"
#include "content/ui/Branding.h"
#include "engine/scene/Templates.h"
#include "publisher/sdk/ConsentDialog.h"
#include "publisher/sdk/HyperLinkOpener.h"
#include "publisher/standins/AdCard.h"
#include "publisher/standins/LocalMediation.h"

namespace hh::content {
namespace {

// The strip is drawn at the theme's height, while LocalMediation keeps a constant of its own. The
// build stops if the two part.
static_assert(Theme::kBannerHeight == LocalMediation::kBannerHeight);

constexpr Color kNight = Color::Hex(0x171C3A);
constexpr Color kLink = Color::Hex(0x8FDBFF);
constexpr Color kBlockColors[] = {Theme::kPurple, Theme::kBlue, Theme::kGold, Theme::kRed};

void BuildConsentDialog(SceneObject& root) {
    // This comes before the search for the UIAnimator below, which needs the pop-up to be in
    // place.
    SceneObject& card = AddDialog(MakePopUp(root, SortOrder::kConsent), Tr("privacy"), {980, 1290}, Theme::kPurple);
    auto& dialog = root.Add<sdk::ConsentDialog>();
    // Opaque, or scraps of the splash screen would show round the card.
    Image& backdrop = *root.Require<UIAnimator>().focusBG;
    backdrop.color = Color::Hex(0x6CC4FF);
    backdrop.bottomTint = Color::Hex(0x80A0F0);
    AddIcon(card, "Privacy", At(Anchor::kTop, {0, -205}, Vec2(180)));
    AddParagraph(card, "Question", Tr("consent_question"), Theme::kBody, At(Anchor::kTop, {0, -440}, {840, 260}));

    SceneObject& well = AddPanel(card, "Promise", At(Anchor::kTop, {0, -740}, {860, 300}), Theme::kWell, 40).Object();
    // The text stops 100 above the well's lower edge, to leave room for the link, which is centred
    // 62 up and is 80 high.
    AddParagraph(well, "Text", Tr("consent_promise"), 46, Stretch(36, 100, 36, 24), Theme::kMuted);
    dialog.folderLink = AddParagraph(well, "FolderLink", "", 46, At(Anchor::kBottom, {0, 62}, {780, 80}), kLink);
    // The link is text without a plate, so it has to take presses itself for the opener beside it.
    dialog.folderLink->hitTarget = true;
    dialog.folderLink->Object().Add<sdk::HyperLinkOpener>();

    dialog.status =
        AddParagraph(card, "Status", "", Theme::kSmall, At(Anchor::kBottom, {0, 320}, {860, 110}), Theme::kMuted);
    // Both answers have the same size. Centred 223 to either side and 415 wide, they leave a gap
    // of 31 between them.
    constexpr Vec2 kAnswerSize{415, 160};
    AddButton(card, "ConsentDecline", Tr("consent_decline"), At(Anchor::kBottom, {-223, 155}, kAnswerSize),
              Theme::kBlue)
        .OnClick(dialog, &sdk::ConsentDialog::Decline);
    AddButton(card, "ConsentAccept", Tr("consent_accept"), At(Anchor::kBottom, {223, 155}, kAnswerSize))
        .OnClick(dialog, &sdk::ConsentDialog::Accept);
}

// The place sets the badge's size, and the word does not wrap, so a long translation needs a wider
// place.
void AddAdBadge(SceneObject& parent, const Place& place) {
    Image& rim = AddPanel(parent, "AdBadge", place, Theme::kMuted.WithAlpha(0.7f), 18);
    rim.strokeWidth = 4;
    AddParagraph(rim.Object(), "Word", Tr("ad_badge"), Theme::kSmall, Stretch(14, 4, 14, 4), Theme::kMuted)
        .format.wrap = false;
}

/// Flat shapes and type alone, which add no draw call to a run.
void BuildBanner(SceneObject& root) {
    root.Add<Canvas>(SortOrder::kBanner);
    // Anchored to both lower corners, the strip is as wide as the screen and grows upwards from
    // its bottom edge.
    const Place alongBottom{Anchor::kBottomLeft, Anchor::kBottomRight, {}, {0, Theme::kBannerHeight}, Anchor::kBottom};
    SceneObject& strip = AddPanel(root, "Strip", alongBottom, kNight.WithAlpha(0.9f)).Object();
    AddPanel(strip, "Edge", Stretch(0, Theme::kBannerHeight - 3, 0, 0), kWhite.WithAlpha(0.14f));

    float level = 0;
    for (const Color& color : kBlockColors) {
        // The four bars stand at heights -33, -11, 11 and 33, which centres them on the strip with
        // gaps of 4. Their x goes 96, 97, 100, 105, so the stack leans further the higher it gets.
        // Another number of colours needs another start than -33.
        const Vec2 offset{96 + level * level, level * 22 - 33};
        AddPanel(strip, "Block", At(Anchor::kLeft, offset, {84, 18}), color.WithAlpha(0.85f), 7);
        ++level;
    }
    AddParagraph(strip, "Slogan", Tr("ad_banner"), 46, Stretch(190, 24, 220, 24), Theme::kMuted.WithAlpha(0.85f));
    AddAdBadge(strip, At(Anchor::kRight, {-110, 0}, {140, 68}));
}

/// What both cards have. Returns the picture, for the caller to fill.
SceneObject& AddAdFrame(SceneObject& root, AdCard& ad, const Caption& heading, const Color& tint) {
    root.Add<Canvas>(SortOrder::kAd);
    // Opaque and a hit target, so presses beside the card do not fall through to what lies
    // beneath.
    AddPanel(root, "Backdrop", Stretch(), kNight).hitTarget = true;
    AddGlow(root, Centered(Vec2(1500), {0, 120}), tint.WithAlpha(0.3f));
    AddAdBadge(root, At(Anchor::kTopLeft, {138, -116}, {180, 84}));

    SceneObject& card = AddCard(root, "Creative", Centered({900, 900}, {0, 200}), tint);
    // The whole picture is the button. The subscription holds the address of the ad, which sits on
    // the root above the card.
    card.Add<Button>().onClick.Subscribe(&ad, &AdCard::Click);
    PopIn(card);
    AddRays(card, Centered(Vec2(820), {0, 8}), kWhite.WithAlpha(0.45f));

    AddLabel(root, "Heading", heading, Theme::kTitle, Centered({1000, 140}, {0, -380}));
    AddParagraph(root, "Note", Tr("ad_placeholder"), 48, Centered({880, 130}, {0, -525}), Theme::kMuted);
    return card;
}

// Sets neither timerRing nor secondsLeft, which belong to the rewarded card.
void BuildInterstitialCard(SceneObject& root) {
    auto& ad = root.Add<AdCard>();
    SceneObject& picture = AddAdFrame(root, ad, Tr("ad_break"), Theme::kBlue);
    float level = 0;
    for (const Color& color : {Theme::kPurple, Theme::kGreen, Theme::kGold, Theme::kRed}) {
        // The blocks are 116 high and 113 apart, so each overlaps the next by 3. The sway is 0, 6,
        // 24 and 54 from the bottom up: the lowest block stands still and the top one moves
        // furthest.
        Sway(AddStackBlock(picture, Centered({470, 116}, {0, level * 113 - 165}), color).Object(),
             {level * level * 6, 0});
        ++level;
    }
    AddButton(root, "CloseAd", Tr("ad_close"), Centered(kButtonSize, {0, -750})).OnClick(ad, &AdCard::Close);
}

void BuildRewardedVideoCard(SceneObject& root) {
    auto& ad = root.Add<AdCard>();
    SceneObject& picture = AddAdFrame(root, ad, Tr("ad_reward_soon"), Theme::kPurple);
    Pulse(AddIcon(picture, "Gift", Centered(Vec2(460), {0, 10})).Object());

    ad.timerRing = AddRadialTimer(root, "Timer", Centered(Vec2(240), {0, -760}));
    // The label hangs from the ring's parent, as a sibling added after the ring, so the ring must
    // have a parent here.
    ad.secondsLeft = AddLabel(*ad.timerRing->Object().Parent(), "Seconds", "", Theme::kTitle, Stretch(40));
    // This calls the same Close as the interstitial's button, so telling a skipped video from a
    // finished one is up to AdCard.
    AddIconButton(root, "SkipVideo", "Close", At(Anchor::kTopRight, {-118, -116}, kIconButtonSize), Theme::kGrey)
        .OnClick(ad, &AdCard::Close);
    // The note ends 220 from the screen's right edge, and its right alignment keeps the words next
    // to the skip button.
    AddParagraph(root, "SkipNote", Tr("ad_skip_note"), Theme::kSmall, At(Anchor::kTopRight, {-520, -116}, {600, 110}),
                 Theme::kMuted)
        .format.align = TextAlign::Right;
}

}  // namespace

void RegisterPublisherScreens() {
    Templates::Register(std::string(sdk::ConsentDialog::kTemplatePath), BuildConsentDialog);
    Templates::Register(std::string(LocalMediation::kBannerPath), BuildBanner);
    Templates::Register(std::string(AdCard::kInterstitialPath), BuildInterstitialCard);
    Templates::Register(std::string(AdCard::kRewardedVideoPath), BuildRewardedVideoCard);
}

}  // namespace hh::content
