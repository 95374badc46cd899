#pragma once

#include "packages/structure/View.h"

namespace hh {

class Shop;

/// A view of the shop that binds as it is created rather than on its first frame. It is often switched off before it
/// has had one, and must answer in the very frame in which it is switched on.
class ShopWidget : public View {
protected:
    void OnCreate() override;
    void OnFirstFrame() override {}
    /// An override calls this one too.
    void OnInitialization(FabricRetailer& retailer) override;
    void OnViewModelsReady() override {}

    Ref<Shop> shop;
};

/// Binds a view once the record store has loaded, which may be at once.
void BindWhenLoaded(View& view);

/// Groups the shop's payment buttons.
class ShopPayment final : public ShopWidget {};

}  // namespace hh
