#pragma once

namespace hh {
class SceneObject;
class UILevelComplete;
class UIMainMenu;
}  // namespace hh

namespace hh::content {

class Library;

void RegisterShopPages();
void RegisterSkinMeter(Library& library);
void RegisterCatalogueScreens(Library& library);

/// The screens on which skins are bought, earned and chosen.
inline void RegisterShop(Library& library) {
    RegisterShopPages();
    RegisterSkinMeter(library);
    RegisterCatalogueScreens(library);
}

/// The skin shop, closed. Its pages and its preview are made when it is first opened.
void AddShop(SceneObject& persistentRoot);

// What other screens show of all this.

/// One card for each upgrade, whose button is named like "KickForceUpgrade".
void AddUpgradeButtons(SceneObject& row);
/// The ways to the shop and to the selector scene.
void AddSkinButtons(SceneObject& column, UIMainMenu& menu);
/// Only one of the two offers shows at a time.
void AddSkinOffers(SceneObject& slot, UILevelComplete& screen);

}  // namespace hh::content
