/*
 * Lays out the row of upgrade cards from a small table, one card for each entry. Every card has
 * its own UIUpgradeButton, which receives the clicks and is given references to the parts that
 * show price, worth and availability. Purchase effects are tied to the upgrade type rather than to
 * the button.
 */
#include "content/screens/ScreenWidgets.h"
#include "content/shop/ShopContent.h"
#include "game/progress/IncrementalManager.h"
#include "game/shop/UIUpgradeButton.h"

namespace hh::content {
namespace {

constexpr Vec2 kCardSize{250, 340};
constexpr float kCardRadius = 52;
/// Lighter than other cards, since these lie on the dark road.
constexpr Color kCardColor = Color::Hex(0x5870D6);
// Both price tags of a card go here, since they are two options for the same spot.
constexpr Place kPricePlace = At(Anchor::kBottom, {0, 48}, {210, 64});

struct UpgradeLook {
    UpgradeType type;
    const char* icon;
    const char* nameKey;
};
// Cards are added to the row in this order.
constexpr UpgradeLook kUpgrades[] = {{UpgradeType::KickForce, "Kick", "upgrade_kick"},
                                     {UpgradeType::MaxScore, "Multiplier", "upgrade_multiplier"},
                                     {UpgradeType::Speed, "Speed", "upgrade_speed"},
                                     {UpgradeType::Offline, "Offline", "upgrade_offline"}};

SceneObject& AddUpArrow(SceneObject& parent) {
    SceneObject& badge = AddNode(parent, "TapHint", At(Anchor::kTopRight, {-26, -4}, Vec2(62)));
    AddPanel(badge, "Rim", Stretch(), Theme::kInk, kRound);
    AddPanel(badge, "Disc", Stretch(5), Theme::kGreen, kRound);
    AddIcon(badge, "ArrowRight", Stretch(8)).Object().SetLocalEulerAngles({0, 0, 90});
    Sway(badge, {0, 8});
    return badge;
}

// Added last and to the slot, so the effects lie over the card and do not pulse with it.
void AddPurchaseEffects(SceneObject& slot, UpgradeType type) {
    AddPanel(slot, "Flash", Stretch(), kWhite, kCardRadius).Object().Add<UIUpgradeFX>().type = type;
    ParticleSystem& stars = AddUIEffect(slot, "Stars", StarBurst(16, 220));
    // The event covers all upgrades, so each card picks out its own type: buying Speed plays the
    // stars on the Speed card alone. The handler refers to `stars` and must not outlive it.
    IncrementalManager::onUpgradeType.Subscribe(&stars, [&stars, type](UpgradeType bought) {
        if (bought == type && stars.IsActiveAndEnabled()) stars.Play();
    });
}

void AddUpgradeButton(SceneObject& row, const UpgradeLook& look) {
    const std::string name(UpgradeName(look.type));
    SceneObject& slot = AddNode(row, name, Centered(kCardSize));
    auto& upgrade = slot.Add<UIUpgradeButton>();
    upgrade.Type = look.type;

    // Added before the button to lie behind it. At 266 by 356 it still shows around a card that
    // has pulsed to 257.5 by 350.2.
    Image& halo = AddPanel(slot, "Halo", Stretch(-8), Theme::kGold.WithAlpha(0.8f), kCardRadius);
    halo.softness = 24;
    upgrade.AvailableFX = halo.Object();
    // A node of its own, so that the pulse moves the button and the hint but not the halo.
    SceneObject& pulse = AddNode(slot, "Pulse");
    upgrade.AvailableAnim = Pulse(pulse, 1.03f);

    const ButtonParts parts = AddButton(pulse, name + "Upgrade", "", Centered(kCardSize), kCardColor)
                                  .OnClick(upgrade, &UIUpgradeButton::OnClickUpgrade);
    SceneObject& face = parts.face;
    upgrade.UpgradeBtn = parts.button;
    // Only this window turns grey when the price is too high, so that the card still looks like a button.
    upgrade.UpgradeBtnImg = AddPanel(face, "Window", Stretch(10, 136, 10, 10), kWhite, kCardRadius - 14);
    upgrade.UpgradeBtnImg->bottomTint = Color::Hex(0xB4C4FF);
    AddLabel(face, "Name", Tr(look.nameKey), Theme::kSmall, At(Anchor::kTop, {0, -44}, {196, 56}));
    AddIcon(face, look.icon, At(Anchor::kTop, {0, -120}, Vec2(112)));
    upgrade.TitleText = AddLabel(face, "Worth", "", Theme::kSmall, At(Anchor::kBottom, {0, 108}, {214, 50}));

    upgrade.UpgradeAmtText = AddPriceTag(face, "Price", "", kPricePlace);
    // The label's parent is the whole tag, so its background goes with the text.
    upgrade.DefaultOption = upgrade.UpgradeAmtText->Object().Parent();
    upgrade.RVOption = AddPriceTag(face, "VideoPrice", Tr("free"), kPricePlace, "Video").Object().Parent();
    upgrade.RVOption->Require<Image>().color = Theme::kOrange;
    upgrade.TapHint = AddUpArrow(pulse);
    AddPurchaseEffects(slot, look.type);
}

}  // namespace

// Every slot is centred without an offset, so the spacing has to come from the row.
void AddUpgradeButtons(SceneObject& row) {
    for (const UpgradeLook& look : kUpgrades) AddUpgradeButton(row, look);
}

}  // namespace hh::content
