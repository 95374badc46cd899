/*
 * Makes the buttons on other screens that lead to skins: two lasting ones for the main menu and
 * two offers for the end of a level. The behaviour behind a shop button sits on the button itself
 * or, for an offer, on the node that holds it.
 */
#include "content/screens/MenuExtras.h"
#include "content/shop/ShopContent.h"
#include "content/shop/ShopKit.h"
#include "game/shop/ShopButton.h"
#include "game/ui/UILevelComplete.h"
#include "game/ui/UIMainMenu.h"

namespace hh::content {
namespace {

// `Offer` needs a ShowShop method and goes on the outermost node, so hiding that node hides glow,
// button and badge together. The glow stays outside the pulsing node and keeps its size.
template <class Offer>
Offer& AddOffer(SceneObject& slot, std::string name, std::string_view icon, const Caption& caption) {
    SceneObject& holder = AddNode(slot, name + "Offer");
    auto& offer = holder.Add<Offer>();
    AddGlow(holder, Centered(Vec2(340)), Theme::kGold.WithAlpha(0.7f));
    SceneObject& pulse = AddNode(holder, "Pulse");
    Pulse(pulse);
    const ButtonParts parts =
        AddEntrance(pulse, name + "Button", icon, caption, Theme::kPurple).OnClick(offer, &Offer::ShowShop);
    AddAlertBadge(parts.object, "Alert");
    return offer;
}

}  // namespace

void AddSkinButtons(SceneObject& column, UIMainMenu& menu) {
    const ButtonParts shop = AddEntrance(column, "ShopButton", "Shop", Tr("shop"), Theme::kPurple);
    shop.OnClick(shop.object.Add<MainMenuShopButton>(), &ShopButton::ShowShop);
    // The badge has its own behaviour, apart from the one that opens the shop.
    AddAlertBadge(shop.object, "ShopHint").Add<ShopNotificationMenu>();
    AddEntrance(column, "SkinsButton", "Shirt", Tr("skins"), Theme::kBlue)
        .OnClick(menu, &UIMainMenu::OpenCharacterSelectMenu);
}

void AddSkinOffers(SceneObject& slot, UILevelComplete& screen) {
    // The returned behaviours go into the screen's fields, which is how it can choose between
    // them.
    screen.m_FreeSkinView = AddOffer<FreeSkinShopButton>(slot, "FreeSkin", "Gift", Tr("free"));
    screen.m_LevelCompleteShopButton = AddOffer<LevelCompleteShopButton>(slot, "NewSkin", "Shop", Tr("shop"));
}

}  // namespace hh::content
