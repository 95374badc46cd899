#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "packages/collectibles/CollectibleViewModel.h"
#include "packages/structure/Service.h"

namespace hh {

class Category;
struct TradeInfo;

/// Prices one collectible in another, and makes the exchange.
class TradeCenter final : public ServiceOver<CollectibleViewModel> {
public:
    /// Adjusts a price.
    using TradeFunction = std::function<double(double)>;

    /// A currency whose balance the game keeps outside the record store.
    struct Wallet {
        int currencyId = 0;
        std::function<bool(std::int64_t)> canPay;
        std::function<void(std::int64_t)> take;
    };

    void SetWallet(Wallet wallet) { m_Wallet = std::move(wallet); }

    const TradeInfo* GetTradeInfo(int id) const;
    /// The price, in `from`, of `amount` of `to`; not a number if no records connect them.
    double ConversionFor(int from, int to, double amount, const TradeFunction& tradeFunction = {}) const;
    /// Asks the wallet for the wallet's currency.
    bool CanAfford(int from, int to, double amount, const TradeFunction& tradeFunction = {}) const;
    /// False, with nothing changed, if the price cannot be paid or there is nothing to get for it.
    bool Convert(int from, int to, double amount, const TradeFunction& tradeFunction = {});

    // The same three for a category's next member, in the category's currency.
    double PriceOfNext(const Category& category) const;
    bool CanAffordNext(const Category& category) const;
    bool BuyNext(const Category& category);

private:
    void OnInitializationComplete() override;
    void DisposeManaged() override { m_Trades.clear(); }

    double Search(const TradeInfo& trade, int target, double value, std::vector<int>& visited) const;
    bool IsInWallet(int id) const { return m_Wallet.canPay && id == m_Wallet.currencyId; }

    std::vector<std::shared_ptr<TradeInfo>> m_Trades;
    Wallet m_Wallet;
};

}  // namespace hh
