/*
 * Works out what one collectible costs in another by following trade records, then checks and
 * carries out the exchange. `ConversionFor` finds the price and `Search` walks from record to
 * record; `CanAfford` and `Convert` build on that price. A missing price is not a number, and that
 * value must be tested for before any payment.
 */
#include "packages/collectibles/TradeCenter.h"

#include <cmath>

#include "engine/core/Math.h"
#include "packages/collectibles/Category.h"
#include "packages/data/Database.h"

namespace hh {
namespace {

// Kept apart from 0, which is a possible price. It never equals itself, hence the `std::isnan`
// tests.
constexpr double kNoPrice = std::numeric_limits<double>::quiet_NaN();

TradeCenter::TradeFunction PricingOf(const Category& category) {
    // Holds a reference, so the function must not outlive the category; the callers below use it
    // within a single call.
    return [&category](double price) { return category.TradeFunction(price); };
}

/// Whether collecting it would give anything, itself or through its fallbacks.
bool HasMoreToGive(const ICollectible* collectible) {
    // Ends a loop of fallbacks: if A falls back to B and B to A, and both are maxed out, the
    // second visit to A stops the walk.
    std::vector<const ICollectible*> visited;
    while (collectible && std::ranges::find(visited, collectible) == visited.end()) {
        if (!collectible->IsMaxedOut()) return true;
        visited.push_back(collectible);
        const auto* random = dynamic_cast<const RandomCollectible*>(collectible);
        collectible = random ? random->Fallback() : nullptr;
    }
    return false;
}

}  // namespace

void TradeCenter::OnInitializationComplete() { m_Trades = Database::GetData<TradeInfo>(); }

const TradeInfo* TradeCenter::GetTradeInfo(int id) const {
    // If several records share a source, the first counts. The pointer returned belongs to
    // `m_Trades`.
    const auto found =
        std::ranges::find_if(m_Trades, [id](const auto& trade) { return trade->convertibleSourceId == id; });
    return found == m_Trades.end() ? nullptr : found->get();
}

double TradeCenter::Search(const TradeInfo& trade, int target, double value, std::vector<int>& visited) const {
    // Stops records that refer to each other from recursing forever.
    if (std::ranges::find(visited, trade.convertibleSourceId) != visited.end()) return kNoPrice;
    visited.push_back(trade.convertibleSourceId);

    const std::size_t count = std::min(trade.convertibleRef.size(), trade.conversionRate.size());
    // Direct rates are tried before any detour. Otherwise the rates multiply along the path: with
    // 1 to 2 at 10 and 2 to 3 at 0.5, a value of 4 becomes 40 and then 20. The first path found
    // wins, not the cheapest.
    for (std::size_t i = 0; i < count; ++i) {
        if (trade.convertibleRef[i] == target) return trade.conversionRate[i] * value;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const TradeInfo* next = GetTradeInfo(trade.convertibleRef[i]);
        const double price = next ? Search(*next, target, value * trade.conversionRate[i], visited) : kNoPrice;
        if (!std::isnan(price)) return price;
    }
    return kNoPrice;
}

double TradeCenter::ConversionFor(int from, int to, double amount, const TradeFunction& tradeFunction) const {
    std::vector<int> visited;
    double price = kNoPrice;
    if (const TradeInfo* trade = GetTradeInfo(from)) {
        price = Search(*trade, to, amount, visited);
    } else if (const TradeInfo* reverse = GetTradeInfo(to)) {
        price = Search(*reverse, from, 1 / amount, visited);
    }
    // The adjustment is applied to a found price alone, so a missing one reaches the caller
    // unchanged.
    return std::isnan(price) || !tradeFunction ? price : tradeFunction(price);
}

bool TradeCenter::CanAfford(int from, int to, double amount, const TradeFunction& tradeFunction) const {
    const double price = ConversionFor(from, to, amount, tradeFunction);
    // Must precede the cast to an integer, where a missing price could no longer be recognised.
    if (std::isnan(price)) return false;
    if (IsInWallet(from)) return m_Wallet.canPay(SaturatingCast<std::int64_t>(price));
    return GetViewModel<CollectibleViewModel>().CanAfford(from, -price);
}

bool TradeCenter::Convert(int from, int to, double amount, const TradeFunction& tradeFunction) {
    if (!CanAfford(from, to, amount, tradeFunction)) return false;
    const auto& collectibles = GetViewModel<CollectibleViewModel>();
    // Both refusals come before the first payment, so a failed exchange has nothing to undo. An
    // unknown `to` is refused here as well.
    if (!HasMoreToGive(collectibles.FindWithConfigId(to))) return false;

    const double price = ConversionFor(from, to, amount, tradeFunction);
    if (IsInWallet(from)) m_Wallet.take(SaturatingCast<std::int64_t>(price));
    collectibles.Collect(from, -price);
    collectibles.Collect(to, amount);
    return true;
}

double TradeCenter::PriceOfNext(const Category& category) const {
    // The three methods below pass the same currency, amount and pricing, so the price shown, the
    // check and the charge agree.
    return ConversionFor(category.CurrencyId(), category.Id(), 1, PricingOf(category));
}

bool TradeCenter::CanAffordNext(const Category& category) const {
    return CanAfford(category.CurrencyId(), category.Id(), 1, PricingOf(category));
}

bool TradeCenter::BuyNext(const Category& category) {
    return Convert(category.CurrencyId(), category.Id(), 1, PricingOf(category));
}

}  // namespace hh
