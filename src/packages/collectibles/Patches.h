#pragma once

#include "packages/structure/Fabric.h"

namespace hh {

class CollectiblePatch final : public FabricPatch {
public:
    void FillCollections() override;
};

class TradePatch final : public FabricPatch {
public:
    void FillCollections() override;
};

class ShopPatch final : public FabricPatch {
public:
    void FillCollections() override;
};

/// Makes these patches and their records known to `SerializationHelper`. Call it before a `FabricTailor` is created.
void AddCollectibleTypes();

}  // namespace hh
