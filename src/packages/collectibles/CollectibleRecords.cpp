/*
 * Lists the fields of each record by name and checks the values for faults. Each `Fields` adds its
 * own pairs of name and address to those of its base, so a record covers its whole line of
 * inheritance. `Fault` returns a text for the first problem found and otherwise hands on to the
 * base. Own rules come before those of the base, and one call reports one problem.
 */
#include "packages/collectibles/CollectibleRecords.h"

#include <fmt/core.h>

namespace hh {

// The pairs point into this object, so the list must not be used after it is gone.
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

// Builds on `CollectibleConfig` and not on the composite one: a category has no list of member
// ids, as it finds its members by label.
DataFields CategoryConfig::Fields() {
    return Extend(CollectibleConfig::Fields(), {{"row", &row},
                                                {"column", &column},
                                                {"multiplier", &multiplier},
                                                {"purchasableText", &purchasableText},
                                                {"currencyId", &currencyId},
                                                {"fallbackId", &fallbackId}});
}

// The member ids come from the composite base, and the amounts pair up with them by index.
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

namespace {

/// "name[i]: reason" for the first item that `isSound` refuses.
template <class T, class Test>
std::string FirstFault(std::string_view name, const std::vector<T>& items, Test isSound, std::string_view reason) {
    // Amounts of 3 and 0 give "amounts[1]: must be at least 1", with the index counted from 0. An
    // empty list has no fault.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!isSound(items[i])) return fmt::format("{}[{}]: {}", name, i, reason);
    }
    return {};
}

}  // namespace

/// The largest count that a double holds exactly.
constexpr double kMostAmount = 9007199254740992.0;

std::string CollectibleConfig::Fault() const {
    if (baseAmount < 0) return "baseAmount: must be at least 0";
    // This also bounds `baseAmount` from above: 5 with a maximum of 3 is refused, while equal
    // values pass.
    if (maxAmount < baseAmount) return "maxAmount: must be at least baseAmount";
    // Above this limit a double skips whole numbers, so adding 1 could leave an amount unchanged.
    if (maxAmount > kMostAmount) return fmt::format("maxAmount: must be at most {:.0f}", kMostAmount);
    return Config::Fault();
}

std::string CollectibleProgress::Fault() const {
    // NaN passes this test, as both comparisons are false for it; `AbstractCollectible` then puts
    // the base amount in its place. The config's own maximum is not known here and is applied
    // there too.
    if (amount < 0 || amount > kMostAmount) return fmt::format("amount: must be from 0 to {:.0f}", kMostAmount);
    return Progress::Fault();
}

std::string PackConfig::Fault() const {
    // `Pack` matches ids and amounts by index, so three ids with two amounts are refused.
    if (amounts.size() != collectiblesIds.size()) return "amounts: must have one for each of collectiblesIds";
    const std::string fault = FirstFault(
        "amounts", amounts, [](int amount) { return amount > 0; }, "must be at least 1");
    return fault.empty() ? CollectibleConfig::Fault() : fault;
}

std::string TradeInfo::Fault() const {
    if (conversionRate.size() != convertibleRef.size()) return "conversionRate: must have one for each convertibleRef";
    // The test says what a rate must be, so NaN fails as well. A rate of 0 is refused, so no
    // conversion is free.
    const std::string fault = FirstFault(
        "conversionRate", conversionRate, [](double rate) { return rate > 0 && rate <= kMostAmount; },
        fmt::format("must be greater than 0 and at most {:.0f}", kMostAmount));
    return fault.empty() ? Config::Fault() : fault;
}

}  // namespace hh
