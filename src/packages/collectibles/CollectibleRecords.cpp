#include "packages/collectibles/CollectibleRecords.h"

namespace hh {

DataFields CollectibleConfig::Fields() {
    return Extend(Config::Fields(), {{"icon", &icon},
                                     {"prefab", &prefab},
                                     {"gameplayPrefab", &gameplayPrefab},
                                     {"color", &color},
                                     {"enable", &enable},
                                     {"baseAmount", &baseAmount},
                                     {"maxAmount", &maxAmount},
                                     {"labels", &labels}});
}

DataFields CompositeCollectibleConfig::Fields() {
    return Extend(CollectibleConfig::Fields(), {{"collectiblesIds", &collectiblesIds}});
}

DataFields CategoryConfig::Fields() {
    return Extend(CollectibleConfig::Fields(), {{"row", &row},
                                                {"column", &column},
                                                {"multiplier", &multiplier},
                                                {"purchasableText", &purchasableText},
                                                {"currencyId", &currencyId},
                                                {"fallbackId", &fallbackId}});
}

DataFields PackConfig::Fields() { return Extend(CompositeCollectibleConfig::Fields(), {{"amounts", &amounts}}); }

DataFields WeightedRandomCollectibleConfig::Fields() {
    return Extend(CompositeCollectibleConfig::Fields(), {{"weights", &weights},
                                                         {"overrideId", &overrideId},
                                                         {"excludePickedElements", &excludePickedElements},
                                                         {"fallbackId", &fallbackId}});
}

DataFields RandomCollectibleOverridesConfig::Fields() {
    return Extend(Config::Fields(), {{"dailyShowCount", &dailyShowCount},
                                     {"pickCount", &pickCount},
                                     {"collectibleId", &collectibleId},
                                     {"isInclusion", &isInclusion}});
}

DataFields TradeInfo::Fields() {
    return Extend(Config::Fields(), {{"convertibleSourceId", &convertibleSourceId},
                                     {"convertibleRef", &convertibleRef},
                                     {"conversionRate", &conversionRate}});
}

DataFields ShopConfig::Fields() {
    return Extend(
        Config::Fields(),
        {{"packDataId", &packDataId}, {"categoryIds", &categoryIds}, {"alwaysDisplayIcon", &alwaysDisplayIcon}});
}

DataFields CollectibleProgress::Fields() { return Extend(Progress::Fields(), {{"amount", &amount}}); }

DataFields RandomCollectibleProgress::Fields() {
    return Extend(CollectibleProgress::Fields(), {{"nextId", &nextId}, {"lastId", &lastId}});
}

DataFields CategoryProgress::Fields() {
    return Extend(RandomCollectibleProgress::Fields(),
                  {{"usedCollectibleId", &usedCollectibleId}, {"numberOfPurchaseDone", &numberOfPurchaseDone}});
}

DataFields ShopProgress::Fields() {
    return Extend(Progress::Fields(), {{"numberOfPurchaseDone", &numberOfPurchaseDone},
                                       {"moduleOpenCount", &moduleOpenCount},
                                       {"rewardedVideoWatched", &rewardedVideoWatched},
                                       {"totalSecondSpentInShop", &totalSecondSpentInShop},
                                       {"lastOpeningTotalSecondSpentInShop", &lastOpeningTotalSecondSpentInShop}});
}

}  // namespace hh
