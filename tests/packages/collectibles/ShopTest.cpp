/*
 * Runs the shop, its categories and the trade centre on a small database written out below. SetUp
 * turns the JSON into assets, starts the application, registers the collectible types and creates
 * the tailor, after which the view models and the trade service can be fetched. A purchase goes
 * from a category's announced next member through a price found in the trades to a payment in the
 * currency, and the tests check amounts on both sides.
 */
#include "packages/collectibles/Patches.h"
#include "packages/collectibles/Shop.h"
#include "packages/collectibles/TradeCenter.h"
#include "packages/structure/FabricTailor.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

// These are config ids from kConfigs, which progress records refer to by configId; kHeadwear alone
// is a label, shared by the hats and the crown.
constexpr int kCoins = 1;
constexpr int kTokens = 2;
constexpr int kPack = 3;
constexpr int kDraw = 4;
constexpr int kHats = 10;
constexpr int kCrowns = 20;
constexpr int kHeadwear = 7;

// The two categories are each other's fallback, and the trades 1 -> 2 -> 1 form a cycle too.
constexpr std::string_view kConfigs = R"({
  "CollectibleConfig": [
    {"id": 1, "maxAmount": 1e6}, {"id": 2, "maxAmount": 1},
    {"id": 11, "labels": [7, 8], "baseAmount": 1}, {"id": 12, "labels": [7, 8]}, {"id": 13, "labels": [7, 8]},
    {"id": 14, "labels": [7, 8]}, {"id": 21, "labels": [7, 9]}],
  "CategoryConfig": [
    {"id": 10, "labels": [7, 8], "maxAmount": 99, "multiplier": 1.5, "currencyId": 1, "fallbackId": 20},
    {"id": 20, "labels": [7, 9], "maxAmount": 99, "currencyId": 2, "fallbackId": 10},
    {"id": 30, "labels": [7, 99]}],
  "PackConfig": [{"id": 3, "maxAmount": 99, "collectiblesIds": [404, 1], "amounts": [5, 40]}],
  "WeightedRandomCollectibleConfig": [{"id": 4, "maxAmount": 999, "collectiblesIds": [1, 3], "weights": [9, 1]}],
  "TradeInfo": [
    {"id": 41, "convertibleSourceId": 1, "convertibleRef": [10, 2], "conversionRate": [100, 30]},
    {"id": 42, "convertibleSourceId": 2, "convertibleRef": [1, 20], "conversionRate": [0.5, 1]},
    {"id": 43, "convertibleSourceId": 3, "convertibleRef": [2], "conversionRate": [4]}],
  "ShopConfig": [{"id": 50, "categoryIds": [10, 30, 404, 20]}],
  "CollectibleProgress": [
    {"id": 101, "configId": 1}, {"id": 102, "configId": 2}, {"id": 103, "configId": 3}, {"id": 104, "configId": 404},
    {"id": 111, "configId": 11, "amount": 5}, {"id": 112, "configId": 12}, {"id": 113, "configId": 13},
    {"id": 114, "configId": 14}, {"id": 121, "configId": 21}],
  "RandomCollectibleProgress": [{"id": 140, "configId": 4}],
  "CategoryProgress": [{"id": 110, "configId": 10}, {"id": 120, "configId": 20}, {"id": 130, "configId": 30}],
  "ShopProgress": [{"id": 150, "configId": 50}]})";

class ShopTest : public EngineTest {
protected:
    void SetUp() override {
        std::string lists;
        for (const char* type :
             {"CollectibleConfig", "CategoryConfig", "PackConfig", "WeightedRandomCollectibleConfig", "TradeInfo",
              "ShopConfig", "CollectibleProgress", "RandomCollectibleProgress", "CategoryProgress", "ShopProgress"}) {
            // Name and fullName are the same for each type, and a comma goes before every entry
            // except the first, as JSON allows none at the end.
            lists += fmt::format(R"({0}{{"Name": "{1}", "fullName": "{1}"}})", lists.empty() ? "" : ",", type);
        }
        OverrideAsset("Database/DatabaseInfo.json", R"({"IdCounter": 1, "registryInfo": [{"baseFullname": "Data",
            "parsingInfo": {"path": "", "fileName": "All", "readingParams": [21], "writingParams": []},
            "dataLists": [)" + lists + "]}]}");
        OverrideAsset("All.json", kConfigs);
        // The assets must be overridden before the start, and the collectible types added before
        // the tailor exists and anything is fetched from it.
        StartApplication();
        AddCollectibleTypes();
        SceneObject::Create("Tailor").Add<FabricTailor>();
        shop = FabricFacade::Retailer().GetViewModel<Shop>();
        trade = FabricFacade::Retailer().GetService<TradeCenter>();
        items = FabricFacade::Retailer().GetViewModel<CollectibleViewModel>();
        hats = shop->GetCategory(kHats);
    }

    // Takes a config id, not a progress id: 11 finds the record 111. The result is dereferenced
    // unchecked, so the id must have a progress record.
    ICollectible& Item(int id) const { return *items->FindWithConfigId(id); }

    Ref<Shop> shop;
    Ref<TradeCenter> trade;
    Ref<CollectibleViewModel> items;
    Ref<Category> hats;
};

TEST_F(ShopTest, EachPurchaseGivesTheAnnouncedMemberAndRaisesThePrice) {
    items->Collect(kCoins, 450);
    // Hat 11 is owned from the start, which leaves three to buy. The price climbs by an even 50
    // and does not compound to 225, so the 450 coins are spent exactly.
    for (const double price : {100, 150, 200}) {
        const ICollectible* announced = hats->Next();
        EXPECT_EQ(trade->PriceOfNext(*hats), price);
        ASSERT_TRUE(trade->BuyNext(*hats));
        EXPECT_EQ(hats->Last(), announced);
        EXPECT_TRUE(announced->IsMaxedOut());
    }
    EXPECT_EQ(Item(kCoins).Amount(), 0);
    EXPECT_TRUE(hats->IsMaxedOut());
    EXPECT_EQ(hats->Next(), nullptr);
}

TEST_F(ShopTest, AnUnpaidPurchaseGivesNothingUnlessItIsFree) {
    // The shop only announces that collecting starts; this subscriber makes the purchase, and
    // CollectStart returns the member that was given or null if none was.
    shop->collectStart.Subscribe(shop.Get(), [this](int) { trade->BuyNext(*shop->Page()); });
    shop->Show();
    // One coin short of the first price of 100. The free purchase below must then leave these 99
    // untouched.
    items->Collect(kCoins, 99);
    EXPECT_EQ(shop->CollectStart(), nullptr);
    EXPECT_EQ(trade->PriceOfNext(*hats), 100);

    hats->SetNextPaymentFree(true);
    const ICollectible* announced = hats->Next();
    EXPECT_EQ(shop->CollectStart(), announced);
    EXPECT_EQ(Item(kCoins).Amount(), 99);
}

TEST_F(ShopTest, ACurrencyAtItsMaximumIsStillSpent) {
    // Tokens have a maximum of 1, so a full purse must not be mistaken for something that can no
    // longer change. One crown costs one token.
    Item(kTokens).ForceSet(1);
    EXPECT_TRUE(trade->BuyNext(*shop->GetCategory(kCrowns)));
    EXPECT_EQ(Item(kTokens).Amount(), 0);
}

TEST_F(ShopTest, ConversionsChainAndCyclesEndWithoutAPrice) {
    // Two hats are priced in packs over three trades: 100 coins a hat, 0.5 tokens a coin and 4
    // packs a token, so 2 * 100 * 0.5 * 4 = 400.
    EXPECT_EQ(trade->ConversionFor(kPack, kHats, 2), 2 * 4 * 0.5 * 100);
    // Against the direction of the trade the rate is divided by the amount: 100 / 4 = 25.
    EXPECT_EQ(trade->ConversionFor(kHats, kCoins, 4), 25);
    // No trade leads to item 11, and the search would circle between coins and tokens for ever if
    // it did not notice the cycle. The answer is NaN, which has to be tested with isnan because it
    // equals nothing.
    EXPECT_TRUE(std::isnan(trade->ConversionFor(kCoins, 11, 1, [](double) { return 0; })));
    EXPECT_FALSE(trade->Convert(kCoins, 11, 1));
}

TEST_F(ShopTest, SeveralUnitsCountOnceEachAndFallbacksRunOutWithoutCharging) {
    hats->CollectDelta(2, true);
    EXPECT_EQ(hats->Amount(), 2);
    const ICollectible* lastHat = hats->Next();
    // With one hat left, a forced new pick has nothing else to choose and must stay on it.
    hats->ForceNextRandomPick();
    EXPECT_EQ(hats->Next(), lastHat);

    int exhausted = 0;
    items->fallbackMissing.Subscribe(shop.Get(), [&](ICollectible&, double) { ++exhausted; });
    // One of the five units fills the last hat, taking the amount from 2 to 3. The rest go beyond
    // the category, and running out is reported once for the call, not once per unit.
    hats->CollectDelta(5, true);
    EXPECT_EQ(hats->Amount(), 3);
    EXPECT_EQ(exhausted, 1);
    hats->CollectDelta(1, true);
    EXPECT_TRUE(Item(21).IsMaxedOut());

    // Both categories are full by now, so this call must end although each names the other as its
    // fallback. A purchase must then fail before any coin is taken.
    hats->CollectDelta(1, true);
    items->Collect(kCoins, 1000);
    EXPECT_FALSE(trade->BuyNext(*hats));
    EXPECT_EQ(Item(kCoins).Amount(), 1000);
}

TEST_F(ShopTest, PacksAndWeightedDrawsHandOutTheirMembers) {
    items->Collect(kPack, 2);
    // Each pack gives 40 coins, so two give 80; its other entry, 404, has no config and is
    // skipped.
    EXPECT_EQ(Item(kCoins).Amount(), 80);
    items->Collect(kDraw, 300);
    // Weights of 9 to 1 make 30 packs the expected share of 300 draws. The tolerance of 15 is
    // nearly three standard deviations, and the 2 are the packs collected above.
    EXPECT_NEAR(Item(kPack).Amount() - 2, 30, 15);
}

TEST_F(ShopTest, OpensOnThePageOfTheUsedMemberAndCountsItsTime) {
    // The record says 5, but the hat is held at 1.
    EXPECT_EQ(Item(11).Amount(), 1);
    EXPECT_EQ(shop->GetCurrentlyUsedCollectibleFor(kHeadwear), &Item(11));
    items->Collect(21, 1);
    shop->Use(Item(21), kHeadwear);
    shop->Show();
    EXPECT_EQ(shop->CurrentCategory(), hats.Get());
    // Of the four listed categories, 30 has no collectible with its label 99 and 404 has no
    // config, so two pages remain.
    EXPECT_EQ(shop->Pages().size(), 2u);
    EXPECT_EQ(shop->Page()->Id(), kCrowns);

    RunFor(2.5);
    shop->Hide();
    RunFor(2);
    EXPECT_EQ(shop->Page(), nullptr);
    // The 2.5 s on show count as 2 whole seconds, and the 2 s after Hide add nothing.
    EXPECT_EQ(shop->Counters().totalSecondSpentInShop, 2);

    shop->Reset();
    EXPECT_FALSE(Item(21).IsMaxedOut());
    EXPECT_EQ(shop->GetCurrentlyUsedCollectibleFor(kHeadwear), &Item(11));
}

}  // namespace
}  // namespace hh
