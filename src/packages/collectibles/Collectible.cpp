/*
 * Keeps an amount between 0 and the config's maximum, and passes the units of a pack on to its
 * members. A collect is first tested by `Refuses`, then clamped and stored by `ForceSet`, and then
 * announced through `amountChanged`. Composites put a guard in front of this, since their members
 * may lead back to them.
 */
#include "packages/collectibles/Collectible.h"

#include <cmath>

#include "packages/collectibles/CollectibleViewModel.h"
#include "packages/data/Database.h"
#include "packages/data/ExtensionMethodsList.h"

namespace hh {

AbstractCollectible::AbstractCollectible(std::shared_ptr<const CollectibleConfig> config,
                                         std::shared_ptr<CollectibleProgress> progress)
    : m_Config(std::move(config)), m_Progress(std::move(progress)) {
    double& amount = m_Progress->amount;
    // NaN has to be caught first, as the clamp would turn it into 0 and not into the base amount.
    amount = std::isnan(amount) ? m_Config->baseAmount : WithinLimits(amount);
}

bool AbstractCollectible::CanCollect(double delta) const {
    const double amount = Amount() + delta;
    return amount >= 0 && amount <= MaxAmount();
}

bool AbstractCollectible::Refuses(double delta, bool isSoftCollect) const {
    // A full purse can still be spent from.
    if (std::isnan(delta) || (IsMaxedOut() && delta >= 0)) return true;
    // With 8 of 10 held, a collect of 5 is refused, while a soft one goes through and ends at 10.
    return !isSoftCollect && !CanCollect(delta);
}

double AbstractCollectible::WithinLimits(double amount) const {
    return std::max(0.0, std::min(amount, m_Config->maxAmount));
}

void AbstractCollectible::CollectDelta(double delta, bool isSoftCollect) {
    if (Refuses(delta, isSoftCollect)) return;
    ForceSet(Amount() + delta);
    amountChanged.Raise(*this, delta);
}

void AbstractCollectible::ForceSet(double amount) {
    const double limited = WithinLimits(amount);
    if (limited == Amount()) return;
    m_Progress->amount = limited;
    Database::Commit(*m_Progress);
}

bool AbstractCollectible::ShareTags(const std::vector<int>& tags) const {
    return ExtensionMethodsList::ContainsAll(Tags(), tags);
}

void AbstractCompositeCollectible::CollectDelta(double delta, bool isSoftCollect) {
    if (m_Collecting) return;
    m_Collecting = true;
    CollectMembers(delta, isSoftCollect);
    m_Collecting = false;
}

void Pack::FillCollectibles(const CollectibleViewModel& viewModel) {
    const PackConfig& config = *m_PackConfig;
    for (std::size_t i = 0; i < std::min(config.collectiblesIds.size(), config.amounts.size()); ++i) {
        ICollectible* member = viewModel.FindWithConfigId(config.collectiblesIds[i]);
        // Skipping an unknown member skips its amount too, which keeps both lists matched by
        // index: ids 4 and 9 with amounts 2 and 5 leave 9 with 5 if 4 is unknown.
        if (!member) continue;
        AddMember(*member);
        m_Amounts.push_back(config.amounts[i]);
    }
}

void Pack::CollectMembers(double delta, bool isSoftCollect) {
    const double before = Amount();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): only its own amount; the composite is already collecting.
    AbstractCollectible::CollectDelta(delta, isSoftCollect);
    // Measured and not taken from `delta`, which the clamp may have cut: 8 of 10 plus 5 makes 2
    // units, so a member with an amount of 3 gets 6.
    const double units = Amount() - before;
    // Spending a pack takes nothing back from the members.
    if (units <= 0) return;
    for (std::size_t i = 0; i < m_Amounts.size(); ++i) Collectibles()[i]->CollectDelta(units * m_Amounts[i], true);
}

}  // namespace hh
