#include "game/progress/CurrencyManager.h"

#include "game/progress/KOBVirtualStorage.h"

namespace hh::CurrencyManager {

std::string_view GetItemID(CurrencyType ctype) {
    switch (ctype) {
        case CurrencyType::Cash:
            return VirtualAssets::CASH_ITEM_ID;
        case CurrencyType::Gems:
            return VirtualAssets::GEMS_ITEM_ID;
        case CurrencyType::Coins:
            return VirtualAssets::COINS_ITEM_ID;
    }
    return {};
}

double GetCurrencyBalance(CurrencyType ctype) {
    const std::string_view id = GetItemID(ctype);
    return id.empty() ? 0 : static_cast<double>(VirtualStorage::GetItemBalance(id));
}

void ConsumeVirtualCurrency(CurrencyType ctype, int amt) { VirtualStorage::TakeItem(GetItemID(ctype), amt); }

bool CanPay(CurrencyType ctype, double amt) { return amt <= GetCurrencyBalance(ctype); }

}  // namespace hh::CurrencyManager
