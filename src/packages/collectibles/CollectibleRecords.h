/*
 * Declares the data that collectibles, trades and the shop stand on, as configs for fixed settings
 * and progress records for what changes during play. Each type adds fields to its base and names
 * them in `Fields`, so a new member has to be listed there as well to be covered. A type with
 * rules for its values overrides `Fault`.
 */
#pragma once

#include "packages/data/Data.h"

namespace hh {

struct CollectibleConfig : Config {
    DataFields Fields() override;
    std::string Fault() const override;

    std::string icon;
    std::string prefab;
    std::string gameplayPrefab;
    std::string color;  // "RRGGBB"
    // When false, `CollectibleViewModel` does not load the collectible.
    bool enable = true;
    double baseAmount = 0;  // what a reset leaves
    // The default of 1 makes a collectible that is either owned or not.
    double maxAmount = 1;
    // A category takes the collectibles that carry all of its own labels as members.
    std::vector<int> labels;
};

struct CompositeCollectibleConfig : CollectibleConfig {
    DataFields Fields() override;

    std::vector<int> collectiblesIds;
};

struct CategoryConfig : CollectibleConfig {
    DataFields Fields() override;

    int row = 0;
    int column = 0;
    // Sets what each purchase adds to the price: 1.2 adds a fifth of the first price, and 1 keeps
    // the price level.
    float multiplier = 1;
    std::string purchasableText;
    int currencyId = 0;
    int fallbackId = 0;
};

struct PackConfig : CompositeCollectibleConfig {
    DataFields Fields() override;
    std::string Fault() const override;

    std::vector<int> amounts;  // one for each member
};

struct WeightedRandomCollectibleConfig : CompositeCollectibleConfig {
    DataFields Fields() override;

    std::vector<float> weights;  // one for each member
    int overrideId = 0;
    bool excludePickedElements = false;
    int fallbackId = 0;
};

struct RandomCollectibleOverridesConfig : Config {
    DataFields Fields() override;

    std::vector<int> dailyShowCount;
    std::vector<int> pickCount;
    std::vector<int> collectibleId;
    std::vector<bool> isInclusion;
};

/// One unit of each `convertibleRef` costs the matching `conversionRate` of the source.
struct TradeInfo : Config {
    DataFields Fields() override;
    std::string Fault() const override;

    int convertibleSourceId = 0;
    std::vector<int> convertibleRef;
    std::vector<double> conversionRate;
};

struct ShopConfig : Config {
    DataFields Fields() override;

    int packDataId = 0;
    std::vector<int> categoryIds;
    bool alwaysDisplayIcon = false;
};

struct CollectibleProgress : Progress {
    DataFields Fields() override;
    std::string Fault() const override;

    // Kept from 0 to `maxAmount` once a collectible holds the record.
    double amount = 0;
};

struct RandomCollectibleProgress : CollectibleProgress {
    DataFields Fields() override;

    int nextId = 0;
    int lastId = 0;
};

struct CategoryProgress : RandomCollectibleProgress {
    DataFields Fields() override;

    // 0 for none.
    int usedCollectibleId = 0;
    int numberOfPurchaseDone = 0;
};

struct ShopProgress : Progress {
    DataFields Fields() override;

    int numberOfPurchaseDone = 0;
    int moduleOpenCount = 0;
    int rewardedVideoWatched = 0;
    int totalSecondSpentInShop = 0;
    int lastOpeningTotalSecondSpentInShop = 0;
};

}  // namespace hh
