/*
 * Gives shop widgets their shop model, and holds back a view's binding to the fabric until the
 * database reports that it has loaded.
 */
#include "game/shop/ShopWidget.h"

#include "packages/collectibles/Shop.h"
#include "packages/data/Database.h"
#include "packages/structure/Fabric.h"

namespace hh {

void ShopWidget::OnCreate() { BindWhenLoaded(*this); }

void ShopWidget::OnInitialization(FabricRetailer& retailer) { shop = WaitViewModel<Shop>(retailer); }

void BindWhenLoaded(View& view) {
    Database::Subscribe(&view, [&view] { FabricFacade::BindView(view); });
}

}  // namespace hh
