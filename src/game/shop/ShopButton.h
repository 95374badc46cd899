#pragma once

#include <string_view>

#include "game/shop/ShopWidget.h"

namespace hh {

/// Opens or closes the shop.
class ShopButton : public ShopWidget {
public:
    /// Settings that are written once and never removed.
    static constexpr std::string_view kOpenedKey = "OpenShop";
    static constexpr std::string_view kFreeSkinKey = "FreeSkinGet";

    /// Whether the shop is about to open, rather than to close.
    static inline Event<bool> EventOnShopStateChanged;

    /// Whether `root` shows only while the shop is open, rather than only while it is closed.
    bool isVisibleWithShop = true;
    /// Optional.
    Ref<SceneObject> root;

    virtual void ShowShop();
    void HideShop();

protected:
    void OnViewModelsReady() override;
    void DisposeManaged() override;
    /// Shows or hides the button at once, whether or not its screen is up. Returns `offered`.
    bool Offer(bool offered);

private:
    void FollowShop();
};

class MainMenuShopButton final : public ShopButton {};
class QuitShopButton final : public ShopButton {};

/// Gives one common skin for nothing, once.
class FreeSkinShopButton final : public ShopButton {
public:
    /// Brings the visibility up to date, and returns whether the skin is on offer.
    bool CheckVisibility();
    void ShowShop() override;

protected:
    void OnInitialization(FabricRetailer& retailer) override;
};

/// Leads a player who can afford a skin from the level's end to the shop.
class LevelCompleteShopButton final : public ShopButton {
public:
    /// Brings the visibility up to date, and returns whether the button shows.
    bool CheckVisibility();
    void ShowShop() override;
};

/// A hint that stays until the shop is opened for the first time.
class ShopNotificationMenu : public Component {
protected:
    void OnCreate() override;
};

}  // namespace hh
