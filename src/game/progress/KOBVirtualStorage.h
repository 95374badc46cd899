#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

// The wallet: the balances of the virtual currencies, which have a file of their own.
namespace hh {

/// One currency. Its balance saturates, and is never below 0 once it has been set.
class VirtualItem {
public:
    enum class VirtualItemType { Consumable, NonConsumable };

    /// The item, its new balance, and the change that was asked for, which may be more than the change made.
    static inline Event<const VirtualItem&, std::int64_t, std::int64_t> onItemBalanceUpdated;

    VirtualItem() = default;
    VirtualItem(std::string id, std::string name, std::string description, VirtualItemType type, std::int64_t balance,
                std::string optionalIconID = {});

    std::string Name;
    std::string Description;
    VirtualItemType ItemType = VirtualItemType::Consumable;
    std::string OptionalIconID;

    const std::string& ItemID() const { return _itemID; }
    std::int64_t Balance() const { return _balance; }

    void Give(std::int64_t amt);
    void Take(std::int64_t amt);
    /// Without `notify` nobody hears of it, and it is written only with the next change.
    void SetBalance(std::int64_t amt, bool notify);
    void ResetBalance() { SetBalance(0, true); }

private:
    std::string _itemID;
    std::int64_t _balance = 0;
};

class IVirtualAssets {
public:
    virtual ~IVirtualAssets() = default;

    /// With their start balances.
    virtual std::vector<VirtualItem> GetVirtualItems() const = 0;
};

class VirtualAssets : public IVirtualAssets {
public:
    enum class VID { Gems, Cash, XP, Coins };

    static constexpr std::string_view GEMS_ITEM_ID = "Gems";
    static constexpr std::string_view CASH_ITEM_ID = "Cash";  // no item has it
    static constexpr std::string_view XP_ITEM_ID = "XP";
    static constexpr std::string_view COINS_ITEM_ID = "Coins";

    static std::string_view GetVIDString(VID id);

    std::vector<VirtualItem> GetVirtualItems() const override;
};

/// The root of the wallet file.
struct VirtualStorageData {
    std::vector<VirtualItem> items;

    std::string Encode() const;
    /// Each item takes its key as its id, and its balance as stored. Throws `Nrbf::Error`.
    static VirtualStorageData Decode(std::string_view bytes);
};

/// Every change that is announced rewrites the file. An unknown id reads as 0, and writes to it are ignored.
namespace VirtualStorage {

inline constexpr std::string_view SaveFileName = "/CKData.KOB";

inline Event<> onVirtualStorageInit;

void Initialize(const IVirtualAssets& va);

std::int64_t GetItemBalance(std::string_view itemID);
void SetItemBalance(std::string_view itemID, std::int64_t amt, bool notify);
void GiveItem(std::string_view itemID, std::int64_t amt);
void TakeItem(std::string_view itemID, std::int64_t amt);
VirtualItem::VirtualItemType GetVirtualItemType(std::string_view id);
/// They last as long as the application.
std::vector<VirtualItem*> GetAllVirtualItems();

}  // namespace VirtualStorage
}  // namespace hh
