/*
 * Keeps the currency balances in one application-wide wallet and mirrors them to a file.
 * Initialize fills the list from the asset table, lays the stored balances over it, writes the
 * result back and then ties Save to the balance event. After that, Give and Take change an item
 * and raise the event, which rewrites the file. The free functions reach an item by searching the
 * list for its id, so before Initialize they find nothing.
 */
#include "game/progress/KOBVirtualStorage.h"

#include "engine/Application.h"
#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"

namespace hh {
namespace {

using VirtualItemType = VirtualItem::VirtualItemType;

constexpr std::string_view kRootClass = "KOBVirtualStorage.VirtualStorageData";
constexpr std::int64_t kStartCoins = 50;

// Being an Owner, the wallet can itself be the subscriber that Initialize registers for the
// balance event.
struct Wallet : Owner {
    VirtualStorageData data;
};
AppScoped<Wallet> s_Wallet;

// Joined as strings because SaveFileName starts with a slash: the path operator / would take it as
// a rooted path and drop the data folder.
std::filesystem::path WalletPath() { return Application::DataFolder().string().append(VirtualStorage::SaveFileName); }

/// Far more than the three balances take.
constexpr std::size_t kMaxWalletBytes = 1 << 20;

// Null for an unknown id. The pointer leads into the vector, so it holds only until items is
// cleared or grows.
VirtualItem* Find(std::string_view id) {
    auto& items = s_Wallet->data.items;
    const auto found = std::ranges::find(items, id, &VirtualItem::ItemID);
    return found == items.end() ? nullptr : &*found;
}

// Takes only balances from the file. With a file that holds just Coins at 120, Coins becomes 120
// while XP and Gems keep their start balances, and a stored id that the table lacks is ignored.
void Load() {
    const std::filesystem::path path = WalletPath();
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return;
    const auto bytes = Files::LoadStored(path, kMaxWalletBytes, "The wallet");
    if (!bytes) return;
    try {
        // The whole file is decoded before the first balance is set, so a decoding error leaves
        // all the start balances in place.
        const VirtualStorageData stored = VirtualStorageData::Decode(*bytes);
        for (const VirtualItem& item : stored.items) {
            VirtualStorage::SetItemBalance(item.ItemID(), item.Balance(), false);
        }
    } catch (const Nrbf::Error& error) {
        Log::Info("VIRTUAL STORAGE :: Error loading Saved Data file! Overwriting new one...{}", error.what());
        // Initialize saves to this same path right after Load, so the unreadable file has to be
        // dealt with before then.
        Files::SetAside(path, error.what());
    }
}

void Save() { Files::Store(WalletPath(), s_Wallet->data.Encode()); }

}  // namespace

VirtualItem::VirtualItem(std::string id, std::string name, std::string description, VirtualItemType type,
                         std::int64_t balance, std::string optionalIconID)
    : Name(std::move(name)),
      Description(std::move(description)),
      ItemType(type),
      OptionalIconID(std::move(optionalIconID)),
      _itemID(std::move(id)),
      _balance(balance) {}

// The balance is set silently, so that listeners hear once, with the requested amount. With a
// balance of 30, Give(-50) leaves 0 and reports 0 and -50.
void VirtualItem::Give(std::int64_t amt) {
    SetBalance(SaturatingAdd(_balance, amt), false);
    onItemBalanceUpdated.Raise(*this, _balance, amt);
}

// The saturating product matters for the lowest 64-bit value, whose plain negation would overflow.
void VirtualItem::Take(std::int64_t amt) { Give(SaturatingMultiply(amt, -1)); }

// Negative amounts become 0, including those read from a file. A notification from here carries 0
// as the change, since no amount was given or taken.
void VirtualItem::SetBalance(std::int64_t amt, bool notify) {
    _balance = std::max<std::int64_t>(amt, 0);
    if (notify) onItemBalanceUpdated.Raise(*this, _balance, 0);
}

std::string_view VirtualAssets::GetVIDString(VID id) {
    switch (id) {
        case VID::Cash:
            return CASH_ITEM_ID;
        case VID::XP:
            return XP_ITEM_ID;
        case VID::Coins:
            return COINS_ITEM_ID;
        // Gems, and also any value outside the enumeration.
        default:
            return GEMS_ITEM_ID;
    }
}

// The id doubles as name and description. These balances count only for items that the file does
// not hold.
std::vector<VirtualItem> VirtualAssets::GetVirtualItems() const {
    const auto currency = [](std::string_view id, std::int64_t balance) {
        const std::string name(id);
        return VirtualItem(name, name, name, VirtualItemType::Consumable, balance);
    };
    return {currency(XP_ITEM_ID, 0), currency(COINS_ITEM_ID, kStartCoins), currency(GEMS_ITEM_ID, 0)};
}

// Stored as a dictionary from id to item. Values are matched to the member names by position, so
// both lists must change together.
std::string VirtualStorageData::Encode() const {
    const auto itemClass =
        Nrbf::MakeClass(Nrbf::GameType("KOBVirtualStorage.VirtualItem"),
                        {"_itemID", "_balance", "Name", "Description", "ItemType", "OptionalIconID"});
    const auto typeEnum = Nrbf::GameType("KOBVirtualStorage.VirtualItem+VirtualItemType");
    Nrbf::Entries entries;
    for (const VirtualItem& item : items) {
        const Nrbf::Value type = Nrbf::MakeEnum(typeEnum, static_cast<int>(item.ItemType));
        entries.emplace_back(item.ItemID(), Nrbf::MakeObject(itemClass, {item.ItemID(), item.Balance(), item.Name,
                                                                         item.Description, type, item.OptionalIconID}));
    }
    return Nrbf::Write(Nrbf::MakeObject(Nrbf::MakeClass(Nrbf::GameType(kRootClass), {"items"}),
                                        {Nrbf::MakeDictionary(itemClass->type, std::move(entries))}));
}

VirtualStorageData VirtualStorageData::Decode(std::string_view bytes) {
    const Nrbf::Value root = Nrbf::Read(bytes).Expect(kRootClass);
    VirtualStorageData data;
    for (const auto& [id, item] : Nrbf::ReadDictionary(root["items"])) {
        // Load reads nothing but the id and the balance, so the id fills in for name and
        // description, and the stored type is not read.
        data.items.emplace_back(id, id, id, VirtualItemType::Consumable, item["_balance"].Or<std::int64_t>(0));
    }
    return data;
}

namespace VirtualStorage {

// The order matters: the items must exist before Load, which only updates ids it can find, and
// Save follows so that the file matches the table.
void Initialize(const IVirtualAssets& va) {
    Wallet& wallet = *s_Wallet;
    wallet.Renew();
    // Invalidates item pointers handed out by an earlier GetAllVirtualItems.
    wallet.data.items.clear();
    for (VirtualItem& item : va.GetVirtualItems()) {
        // Find returns the first match, so a second item with the same id could never be reached.
        if (Find(item.ItemID())) throw std::invalid_argument("Two virtual items have the id " + item.ItemID());
        wallet.data.items.push_back(std::move(item));
    }
    Load();
    Save();
    onVirtualStorageInit.Raise();
    VirtualItem::onItemBalanceUpdated.Subscribe(&wallet,
                                                [](const VirtualItem&, std::int64_t, std::int64_t) { Save(); });
}

std::int64_t GetItemBalance(std::string_view itemID) {
    if (const VirtualItem* item = Find(itemID)) return item->Balance();
    Log::Info("Item id doesnt exist! {}", itemID);
    return 0;
}

void SetItemBalance(std::string_view itemID, std::int64_t amt, bool notify) {
    if (VirtualItem* item = Find(itemID)) item->SetBalance(amt, notify);
}

void GiveItem(std::string_view itemID, std::int64_t amt) {
    if (VirtualItem* item = Find(itemID)) item->Give(amt);
}

void TakeItem(std::string_view itemID, std::int64_t amt) {
    if (VirtualItem* item = Find(itemID)) item->Take(amt);
}

// An unknown id gives the same answer as a consumable item.
VirtualItemType GetVirtualItemType(std::string_view id) {
    const VirtualItem* item = Find(id);
    return item ? item->ItemType : VirtualItemType::Consumable;
}

std::vector<VirtualItem*> GetAllVirtualItems() {
    std::vector<VirtualItem*> all;
    for (VirtualItem& item : s_Wallet->data.items) all.push_back(&item);
    return all;
}

}  // namespace VirtualStorage
}  // namespace hh
