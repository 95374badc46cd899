/*
 * Builds the screen that shows progress towards a new skin and registers it in the library as a
 * pooled UI object. The builder puts one UISkinUnlockProgress on the root and hands it references
 * to the parts laid out here. That component has to exist before the offer is built, since both
 * buttons bind their clicks to it.
 */
#include "content/Library.h"
#include "content/shop/ShopContent.h"
#include "content/shop/ShopKit.h"
#include "game/shop/UISkinUnlockProgress.h"
#include "game/ui/DelayedUI.h"

namespace hh::content {
namespace {

constexpr Vec2 kMiddle{0, 170};

void AddOffer(SceneObject& page, UISkinUnlockProgress& meter) {
    constexpr Vec2 kSize{720, 180};
    SceneObject& offer = AddNode(page, "Offer", Centered(kSize, {0, -400}));
    PopIn(offer);
    // The whole node is handed over, so the video button and the time bar go together.
    meter.RVUnlocker = offer;
    AddVideoButton(offer, "UnlockButton", Tr("get_it"), Centered(kSize))
        .OnClick(meter, &UISkinUnlockProgress::OnUnlockClick);
    meter.RVFiller = AddFillBar(offer, "TimeLeft", At(Anchor::kBottom, {0, -40}, {560, 32}), Theme::kGold);

    SceneObject& decline = AddNode(page, "Decline", Centered({600, 130}, {0, -650}));
    GroupOf(decline);
    meter.MissOutUI = decline.Add<DelayedUI>();
    AddTextButton(decline, "NoThanksButton", Tr("no_thanks"), Stretch())
        .OnClick(meter, &UISkinUnlockProgress::OnMissOutClick);
}

void BuildSkinMeter(SceneObject& root) {
    SceneObject& page = MakeScreen(root, SortOrder::kScreen + 1);
    auto& meter = root.Add<UISkinUnlockProgress>();
    AddWall(page, Color::Hex(0x3A2C9E), Color::Hex(0x7A4BE0));
    AddRays(page, Centered(Vec2(2100), kMiddle), kWhite.WithAlpha(0.2f));
    meter.Rayburst = AddRays(page, Centered(Vec2(1700), kMiddle), Theme::kGold.WithAlpha(0.75f));

    // Later panels lie over earlier ones and are inset further: gold shows from 8 to 34, a band 26
    // wide, and the ground is 680 across.
    SceneObject& medal = AddNode(page, "Medal", Centered(Vec2(760), kMiddle));
    PopIn(medal);
    AddPanel(medal, "Outline", Stretch(), Theme::kInk, kRound);
    AddPanel(medal, "Rim", Stretch(8), Theme::kGold, kRound).bottomTint = Color::Hex(0xFFC2A0);
    AddPanel(medal, "Groove", Stretch(34), Theme::kInk, kRound);
    AddPanel(medal, "Ground", Stretch(40), kOwnedTile, kRound).bottomTint = Color::Hex(0xB0C4F0);
    meter.BaseImg = AddPortrait(medal, "Silhouette", Stretch(110));
    meter.BaseImg->color = Color::Hex(0x000008, 0.6f);
    // Same inset as the silhouette, so that the filled part lines up with its shadow.
    meter.ProgImg = AddPortrait(medal, "Earned", Stretch(110));
    meter.ProgImg->fill = Image::Fill::Vertical;

    // AddRibbon returns a part inside the ribbon, so the pop goes to its parent to take in the
    // whole.
    PopIn(*AddRibbon(page, "Headline", Tr("new_skin"), Centered({820, 170}, {0, 720})).Object().Parent());
    SceneObject& plate = AddCard(page, "Progress", Centered({340, 170}, {0, -220}));
    meter.ProgTextCont = plate;
    meter.ProgText = AddLabel(plate, "Percent", "", Theme::kTitle, Stretch(24, 20, 24, 8));
    AddOffer(page, meter);
}

}  // namespace

void RegisterSkinMeter(Library& library) {
    library.AddPooled(GameTags::UI, "UI_SkinUnlockProgress", BuildSkinMeter, kMadeOnDemand);
}

}  // namespace hh::content
