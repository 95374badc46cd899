/*
 * Builds a shop category from the collectibles that carry its labels, picks random members that
 * are not yet maxed out, and prices the next purchase. `FillCollectibles` has to run before the
 * members are used. The purchase count in the progress record links collecting and pricing:
 * `CollectMembers` raises it and `TradeFunction` reads it.
 */
#include "packages/collectibles/Category.h"

#include "engine/core/Math.h"
#include "packages/collectibles/CollectibleViewModel.h"
#include "packages/data/Database.h"
#include "packages/data/ExtensionMethodsList.h"

namespace hh {

Category::Category(const std::shared_ptr<const CategoryConfig>& config,
                   const std::shared_ptr<CategoryProgress>& progress)
    : RandomCollectible(config, progress), m_CategoryConfig(config), m_Purchases(progress) {
    m_Purchases->numberOfPurchaseDone = std::max(0, m_Purchases->numberOfPurchaseDone);
}

bool Category::IsMaxedOut() const {
    // True for a category without members as well.
    return std::ranges::all_of(Collectibles(), [](const ICollectible* member) { return member->IsMaxedOut(); });
}

void Category::FillCollectibles(const CollectibleViewModel& viewModel) {
    viewModel.DoOnAll([this](ICollectible& collectible) {
        // Categories are left out, so that none becomes a member of itself or of another.
        if (!dynamic_cast<Category*>(&collectible) && collectible.ShareTags(Tags())) AddMember(collectible);
    });
    SetFallback(viewModel.FindWithConfigId(m_CategoryConfig->fallbackId));
}

void Category::Reset() {
    for (ICollectible* member : Collectibles()) member->Reset();
    m_Purchases->usedCollectibleId = m_Purchases->numberOfPurchaseDone = 0;
    RandomCollectible::Reset();
}

void Category::SelectCollectible(const ICollectible* collectible) {
    const int id = collectible ? collectible->Id() : 0;
    if (m_Purchases->usedCollectibleId == id) return;
    m_Purchases->usedCollectibleId = id;
    Database::Commit(*m_Purchases);
}

ICollectible* Category::PickExcept(const ICollectible* excluded) const {
    std::vector<ICollectible*> eligible;
    for (ICollectible* member : Collectibles()) {
        if (member != excluded && !member->IsMaxedOut()) eligible.push_back(member);
    }
    return ExtensionMethodsList::GetRandomValue(eligible);
}

void Category::ForceNextRandomPick() { SetNext(PickExcept(FindMember(m_Purchases->nextId))); }

double Category::TradeFunction(double price) const {
    if (m_isFree) return 0;
    // The price changes in equal steps: with a multiplier of 1.5, two purchases and a price of
    // 100, the factor is 1 + 0.5 * 2 = 2 and the result 200.
    const float factor = 1 + (Multiplier() - 1) * static_cast<float>(m_Purchases->numberOfPurchaseDone);
    return factor * static_cast<float>(price);
}

void Category::CollectMembers(double delta, bool isSoftCollect) {
    // A collect counts as one purchase whatever its size. It is counted before the members change,
    // since `Refuses` asks `IsMaxedOut`, which here depends on them.
    if (delta >= 1 && !Refuses(delta, isSoftCollect)) {
        m_Purchases->numberOfPurchaseDone = SaturatingAdd(m_Purchases->numberOfPurchaseDone, 1);
    }
    RandomCollectible::CollectMembers(delta, isSoftCollect);
}

}  // namespace hh
