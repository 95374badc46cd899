/*
 * Wires the collectibles package into the fabric by adding its view models and services to the
 * lists of three patches. A local service joins the two view models: it fetches the shop while
 * initializing and, once initialization completes, passes it the categories found in the
 * `CollectibleViewModel`. `ShopPatch` and `TradePatch` therefore rely on the view model that
 * `CollectiblePatch` adds.
 */
#include "packages/collectibles/Patches.h"

#include "packages/collectibles/CollectibleFxService.h"
#include "packages/collectibles/Shop.h"
#include "packages/collectibles/TradeCenter.h"

namespace hh {
namespace {

/// Hands the shop its categories once the collectibles are there.
class ShopService final : public ServiceOver<CollectibleViewModel> {
private:
    void OnInitialize(FabricRetailer& retailer) override {
        // Set before the base runs, so that `m_Shop` is there for `OnInitializationComplete`
        // however soon that follows.
        m_Shop = retailer.GetViewModel<Shop>();
        ServiceOver::OnInitialize(retailer);
    }

    void OnInitializationComplete() override {
        auto categories = GetViewModel<CollectibleViewModel>().FindAll<Category>();
        // `FindAll` returns a fresh vector, so this trims a local list and leaves the view model
        // as it was.
        std::erase_if(categories, [](const Category* category) { return category->Collectibles().empty(); });
        m_Shop->FillTags(categories);
    }

    void DisposeManaged() override { m_Shop = nullptr; }

    Ref<Shop> m_Shop;
};

}  // namespace

void CollectiblePatch::FillCollections() {
    viewModels.push_back(std::make_shared<CollectibleViewModel>());
    services.push_back(std::make_shared<CollectibleFxService>());
}

void TradePatch::FillCollections() { services.push_back(std::make_shared<TradeCenter>()); }

void ShopPatch::FillCollections() {
    viewModels.push_back(std::make_shared<Shop>());
    services.push_back(std::make_shared<ShopService>());
}

void AddCollectibleTypes() {
    using SerializationHelper::AddType;
    // `Data::Clone` and `Data::ToString` throw for a record type that was not added, and the
    // database marks a list outdated when its type name is not found.
    AddType<LabelConfig>("LabelConfig");
    AddType<CollectibleConfig>("CollectibleConfig");
    AddType<CategoryConfig>("CategoryConfig");
    AddType<PackConfig>("PackConfig");
    AddType<WeightedRandomCollectibleConfig>("WeightedRandomCollectibleConfig");
    AddType<RandomCollectibleOverridesConfig>("RandomCollectibleOverridesConfig");
    AddType<TradeInfo>("TradeInfo");
    AddType<ShopConfig>("ShopConfig");
    AddType<CollectibleProgress>("CollectibleProgress");
    AddType<RandomCollectibleProgress>("RandomCollectibleProgress");
    AddType<CategoryProgress>("CategoryProgress");
    AddType<ShopProgress>("ShopProgress");

    AddType<ShopPatch>("ShopPatch");
    AddType<CollectiblePatch>("CollectiblePatch");
    AddType<TradePatch>("TradePatch");
}

}  // namespace hh
