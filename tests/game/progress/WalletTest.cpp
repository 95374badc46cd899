/*
 * Plants wallet files, starts the game on them and checks the balances in memory, on disk and in
 * the change event. Start loads the wallet, so a file has to be in place before it, and a second
 * Start shows what was really written. Without a planted file Coins begin at 50.
 */
#include "engine/storage/Nrbf.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/ProgressTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::Pair;

using WalletTest = ProgressTest;

TEST_F(WalletTest, LoadsAnotherImplementationsFileAndDropsUnknownItems) {
    Files::Replace(WalletFile(), FixtureBytes("CKData.KOB"));
    Start();

    std::vector<std::pair<std::string, std::int64_t>> stored;
    const auto rewritten = VirtualStorageData::Decode(Files::Read(WalletFile()).value());
    for (const VirtualItem& item : rewritten.items) stored.emplace_back(item.ItemID(), item.Balance());
    // Five billion does not fit in 32 bits, so balances have to stay 64 bits wide through decoding
    // and rewriting.
    EXPECT_THAT(stored, ElementsAre(Pair("XP", 0), Pair("Coins", 5'000'000'000), Pair("Gems", 75)));
    EXPECT_EQ(CurrencyManager::GetCurrencyBalance(CurrencyType::Gems), 75);
    EXPECT_EQ(CurrencyManager::GetCurrencyBalance(CurrencyType::Cash), 0);
    EXPECT_TRUE(Logged("Item id doesnt exist! Cash"));
}

TEST_F(WalletTest, AFileThatFailsHalfWayLeavesTheStartBalances) {
    // Coins holds a proper 999, but Gems holds text where a number belongs. If the load kept what
    // it had read before failing, Coins would show 999 and not 50.
    const auto item = Nrbf::MakeClass(Nrbf::GameType("KOBVirtualStorage.VirtualItem"), {"_balance"});
    const auto items = Nrbf::MakeDictionary(item->type, {{"Coins", Nrbf::MakeObject(item, {std::int64_t{999}})},
                                                         {"Gems", Nrbf::MakeObject(item, {"many"})}});
    const std::string bytes = Nrbf::Write(
        Nrbf::MakeObject(Nrbf::MakeClass(Nrbf::GameType("KOBVirtualStorage.VirtualStorageData"), {"items"}), {items}));
    Files::Replace(WalletFile(), bytes);
    Start();

    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(Logged("VIRTUAL STORAGE :: Error loading Saved Data file! Overwriting new one..."));
    EXPECT_TRUE(Files::Read(WalletFile().string() + ".corrupt") == bytes);
    EXPECT_EQ(VirtualStorageData::Decode(Files::Read(WalletFile()).value()).items.size(), 3u);
}

TEST_F(WalletTest, BalancesStopAtBothEndsAndTheEventTellsWhatWasAsked) {
    using Limits = std::numeric_limits<std::int64_t>;
    Start();
    EXPECT_TRUE(CurrencyManager::CanPay(CurrencyType::Coins, 50));
    EXPECT_FALSE(CurrencyManager::CanPay(CurrencyType::Coins, 50.5));
    const Owner listener;
    std::vector<std::pair<std::int64_t, std::int64_t>> heard;
    VirtualItem::onItemBalanceUpdated.Subscribe(
        &listener,
        [&](const VirtualItem&, std::int64_t balance, std::int64_t added) { heard.emplace_back(balance, added); });

    CurrencyManager::ConsumeVirtualCurrency(CurrencyType::Coins, 80);
    // Negating the lowest 64-bit value would overflow, so the gift this amounts to stops at the
    // maximum.
    VirtualStorage::TakeItem("Coins", Limits::min());
    VirtualStorage::GiveItem("Coins", 1);
    VirtualStorage::GiveItem("Cash", 1);

    // Coins go from 50 to 0, not -30, while the event still reports -80. Cash is no known item
    // here and raises nothing.
    EXPECT_THAT(heard, ElementsAre(Pair(0, -80), Pair(Limits::max(), Limits::max()), Pair(Limits::max(), 1)));
}

TEST_F(WalletTest, ASilentChangeIsWrittenOnlyWithTheNextAnnouncedOne) {
    Start();
    VirtualStorage::SetItemBalance("Coins", 500, false);
    Start();
    EXPECT_EQ(Coins(), 50);

    VirtualStorage::SetItemBalance("Coins", 500, false);
    // The announced XP gift writes the whole wallet, so the silent 500 reaches the disk with it.
    VirtualStorage::GiveItem("XP", 1);
    Start();
    EXPECT_EQ(Coins(), 500);
}

}  // namespace
}  // namespace hh
