#pragma once

#include "packages/collectibles/RandomCollectible.h"

namespace hh {

/// The collectibles that carry all of its labels: one page of the shop.
class Category final : public RandomCollectible {
public:
    Category(const std::shared_ptr<const CategoryConfig>& config, const std::shared_ptr<CategoryProgress>& progress);

    /// Its first and second label, or 0.
    int MainTag() const { return Tags().empty() ? 0 : Tags()[0]; }
    int SecondaryTag() const { return Tags().size() < 2 ? 0 : Tags()[1]; }
    int Row() const { return m_CategoryConfig->row; }
    int Column() const { return m_CategoryConfig->column; }
    float Multiplier() const { return m_CategoryConfig->multiplier; }
    const std::string& PurchasableText() const { return m_CategoryConfig->purchasableText; }
    int CurrencyId() const { return m_CategoryConfig->currencyId; }
    bool IsPurchasable() const { return CurrencyId() > 0; }

    /// Whether every member is owned.
    bool IsMaxedOut() const override;
    void FillCollectibles(const CollectibleViewModel& viewModel) override;
    /// Resets the members too.
    void Reset() override;

    ICollectible* CurrentlyUsedCollectible() const { return FindMember(m_Purchases->usedCollectibleId); }
    /// Null for none. Stored at once.
    void SelectCollectible(const ICollectible* collectible);

    ICollectible* RandomPick() const override { return PickExcept(nullptr); }
    /// Replaces `Next` by another member, or by none if there is no other.
    void ForceNextRandomPick();

    /// The price of the next member, given that of the first.
    double TradeFunction(double price) const;
    void SetNextPaymentFree(bool isFree) { m_isFree = isFree; }

private:
    void CollectMembers(double delta, bool isSoftCollect) override;
    ICollectible* PickExcept(const ICollectible* excluded) const;

    std::shared_ptr<const CategoryConfig> m_CategoryConfig;
    std::shared_ptr<CategoryProgress> m_Purchases;
    bool m_isFree = false;
};

}  // namespace hh
