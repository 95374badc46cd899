#pragma once

#include "game/shop/ShopWidget.h"
#include "packages/collectibles/CollectibleFxService.h"

namespace hh {

class ButtonHandler;
class ButtonRV;
class Category;
class IconRV;
class Image;
class Text;
class TradeCenter;

/// A button of the hub, which is kept up to date with the shop's page while it is enabled.
class ShopPageButton : public ShopWidget {
protected:
    void OnInitialization(FabricRetailer& retailer) override;
    void OnEnable() override;

    /// Does nothing while the shop is closed.
    void Refresh();
    virtual void Show(const Category& page) = 0;
    /// Pays for the page's next skin whenever the shop asks, until this is disabled.
    void ListenForPayments();

    Ref<CollectibleViewModel> collectibleViewModel;
    Ref<TradeCenter> tradeCenter;
};

/// Pays for a skin in the page's currency, normally coins.
class ButtonPaymentShop final : public ShopPageButton {
public:
    Ref<ButtonHandler> buttonHandler;
    Ref<Text> cost;
    Ref<Image> icon;

protected:
    void OnEnable() override;
    void Show(const Category& page) override;
};

/// Pays for a skin with the token that a video earns.
class ButtonPaymentRVShop final : public ShopPageButton {
public:
    Ref<ButtonRV> buttonRV;
    Ref<IconRV> rvIcon;

protected:
    void OnEnable() override;
    void Show(const Category& page) override;
};

/// Gives the shop's reward pack for a video.
class ButtonRVShop final : public ShopPageButton, public IFxComponent {
public:
    Ref<ButtonRV> buttonRV;
    Ref<IconRV> rvIcon;
    Ref<Image> currencyIcon;
    Ref<Text> value;

    SceneObject& Root() const override { return Object(); }

protected:
    void OnInitialization(FabricRetailer& retailer) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const Category& page) override;

private:
    void OnVideoCompleted(bool rewarded);

    Ref<CollectibleFxService> collectibleFxService;
};

/// Says how the skins of a page are got.
class ButtonMessageShop final : public ShopPageButton {
public:
    Ref<Text> message;

protected:
    void Show(const Category& page) override;
};

}  // namespace hh
