#pragma once

#include <string_view>

namespace hh {

enum class CurrencyType { Cash, Gems, Coins };

/// The wallet, by kind of currency.
namespace CurrencyManager {

/// The collectible id that stands for coins in the shop's trades.
inline constexpr int c_MAIN_CURRENCY_ID = 19;

/// The wallet's id for it; empty for a value outside the enumeration.
std::string_view GetItemID(CurrencyType ctype);

double GetCurrencyBalance(CurrencyType ctype);
void ConsumeVirtualCurrency(CurrencyType ctype, int amt);
bool CanPay(CurrencyType ctype, double amt);

}  // namespace CurrencyManager
}  // namespace hh
