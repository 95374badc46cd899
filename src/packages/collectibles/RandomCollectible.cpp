/*
 * Gives out random members one unit at a time, with the upcoming pick kept in the progress record
 * so that it stays the same between calls. `Next` returns the kept pick or draws one through
 * `RandomPick`; `CollectMembers` uses it up and at once draws the following one.
 */
#include "packages/collectibles/RandomCollectible.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "packages/collectibles/CollectibleViewModel.h"
#include "packages/data/Database.h"

namespace hh {

ICollectible* RandomCollectible::FindMember(int id) const {
    for (ICollectible* member : Collectibles()) {
        if (member->Id() == id) return member;
    }
    return nullptr;
}

ICollectible* RandomCollectible::Next() {
    if (ICollectible* picked = PickedNext()) return picked;
    ICollectible* next = RandomPick();
    SetNext(next);
    return next;
}

// A kept pick that has maxed out since it was drawn counts as none, which makes `Next` draw again.
ICollectible* RandomCollectible::PickedNext() const {
    ICollectible* next = FindMember(m_Picks->nextId);
    return next && !next->IsMaxedOut() ? next : nullptr;
}

void RandomCollectible::SetNext(const ICollectible* next) { m_Picks->nextId = next ? next->Id() : 0; }

void RandomCollectible::CollectMembers(double delta, bool isSoftCollect) {
    if (Refuses(delta, isSoftCollect)) {
        Log::Info("Can't collect in RandomCollectible");
        if (m_Fallback) m_Fallback->CollectDelta(delta, isSoftCollect);
        return;
    }
    // Fixed before the loop, because every unit raises `Amount()`. With 8 held, a maximum of 10
    // and a delta of 5, the limit gives 10 and so 2 units. A negative delta gives no units.
    const int units = SaturatingCast<int>(WithinLimits(Amount() + delta) - Amount());
    for (int unit = 0; unit < units; ++unit) {
        if (ICollectible* next = Next()) CollectUnit(*next);
        // Draws the following member right away, so that it can be shown. If nothing is left, the
        // event is raised once and the remaining units are dropped.
        if (Next()) continue;
        fallbackMissing.Raise(*this, 1);
        return;
    }
}

void RandomCollectible::CollectUnit(ICollectible& member) {
    // Recorded and cleared before either amount changes, so code that reacts to the change already
    // finds this member in `Last`.
    m_Picks->lastId = member.Id();
    SetNext(nullptr);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): only its own amount; the composite is already collecting.
    AbstractCollectible::CollectDelta(1, true);
    member.CollectDelta(1, true);
}

void RandomCollectible::Reset() {
    m_Picks->nextId = m_Picks->lastId = 0;
    AbstractCollectible::Reset();
    Database::Commit(*m_Picks);
}

void WeightedRandomCollectible::FillCollectibles(const CollectibleViewModel& viewModel) {
    const WeightedRandomCollectibleConfig& config = *m_WeightedConfig;
    for (std::size_t i = 0; i < std::min(config.collectiblesIds.size(), config.weights.size()); ++i) {
        ICollectible* member = viewModel.FindWithConfigId(config.collectiblesIds[i]);
        if (!member || config.weights[i] <= 0) continue;
        // Members and weights are added in pairs because `RandomPick` reads both by one index; an
        // unknown id or a weight of 0 or less is left out of both.
        AddMember(*member);
        m_Weights.push_back(config.weights[i]);
    }
    SetFallback(viewModel.FindWithConfigId(config.fallbackId));
}

ICollectible* WeightedRandomCollectible::RandomPick() const {
    ICollectible* pick = nullptr;
    float total = 0;
    for (std::size_t i = 0; i < m_Weights.size(); ++i) {
        ICollectible* member = Collectibles()[i];
        if (member->IsMaxedOut() || (m_WeightedConfig->excludePickedElements && member->Amount() > 0)) continue;
        total += m_Weights[i];
        // One pass is enough for a weighted draw. With weights 1 and 3, the first member is taken
        // for certain (total 1), then the second replaces it with a chance of 3/4 (total 4),
        // leaving the first 1/4.
        if (Random::ClockSeeded().RangeF(0, total) <= m_Weights[i]) pick = member;
    }
    return pick;
}

}  // namespace hh
