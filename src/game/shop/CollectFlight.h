#pragma once

#include <vector>

#include "game/shop/ShopWidget.h"
#include "packages/collectibles/CollectibleFxService.h"

namespace hh {

/// The effect for a gain of one collectible, and its target: `pieces` fly from the source to `destination`.
class CollectFlight final : public ShopWidget, public ICollectFx, public IFxComponent {
public:
    int collectibleId = 0;
    Ref<SceneObject> destination;
    /// Inactive children.
    std::vector<Ref<SceneObject>> pieces;

    SceneObject& Root() const override { return *destination; }
    int CollectibleObserved() const override { return collectibleId; }
    void Play(const ICollectible& collectible, double delta, IFxComponent& source, IFxComponent& target,
              Action done) override;

protected:
    void OnInitialization(FabricRetailer& retailer) override;
};

}  // namespace hh
