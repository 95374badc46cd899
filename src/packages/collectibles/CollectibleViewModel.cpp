/*
 * Creates the collectibles from the database and gives access to them by id or condition.
 * `InitializeViewModel` loads the kinds one after another, joins their events into its own, and
 * then links the composites to their members, which needs the complete list. The list shares
 * ownership of the objects, so clearing it may end the pointers handed out before.
 */
#include "packages/collectibles/CollectibleViewModel.h"

#include "packages/collectibles/Category.h"
#include "packages/data/Database.h"

namespace hh {

template <class Kind, class KindConfig, class KindProgress>
void CollectibleViewModel::Load() {
    for (const auto& progress : Database::GetData<KindProgress>()) {
        const auto config = Database::GetConfig<KindConfig>(*progress);
        // The first to take an id keeps it, so the order of the `Load` calls decides between
        // kinds.
        if (!config || !config->enable || FindWithConfigId(config->id)) continue;
        m_Collectibles.push_back(std::make_shared<Kind>(config, progress));
    }
}

void CollectibleViewModel::InitializeViewModel() {
    // Left-over entries would hold their ids and keep the new ones from loading.
    m_Collectibles.clear();
    Load<Collectible, CollectibleConfig, CollectibleProgress>();
    Load<Pack, PackConfig, CollectibleProgress>();
    Load<Category, CategoryConfig, CategoryProgress>();
    Load<WeightedRandomCollectible, WeightedRandomCollectibleConfig, RandomCollectibleProgress>();

    const auto passOn = [this](CollectEvent& from, const CollectEvent& to) {
        // `to` names an event of this view model, so the handler may keep the reference after
        // `passOn` returns.
        from.Subscribe(this, [&to](ICollectible& target, double delta) { to.Raise(target, delta); });
    };
    for (const auto& collectible : m_Collectibles) passOn(collectible->amountChanged, collectibleAmountChanged);
    for (auto* composite : FindAll<AbstractCompositeCollectible>()) {
        passOn(composite->fallbackMissing, fallbackMissing);
        composite->FillCollectibles(*this);
    }
    OnInitializationComplete();
}

std::vector<ICollectible*> CollectibleViewModel::FindAll(const Predicate& predicate) const {
    std::vector<ICollectible*> found;
    for (const auto& collectible : m_Collectibles) {
        if (predicate(*collectible)) found.push_back(collectible.get());
    }
    return found;
}

ICollectible* CollectibleViewModel::Find(const Predicate& predicate) const {
    const auto found = FindAll(predicate);
    // The match loaded first wins.
    return found.empty() ? nullptr : found.front();
}

ICollectible* CollectibleViewModel::FindWithConfigId(int id) const {
    return Find([id](const ICollectible& collectible) { return collectible.Id() == id; });
}

void CollectibleViewModel::DoOnAll(const std::function<void(ICollectible&)>& action) const {
    for (const auto& collectible : m_Collectibles) action(*collectible);
}

void CollectibleViewModel::Collect(int id, double amount) const {
    // The collect is soft, so taking 50 from a plain collectible with 30 ends at 0; ask
    // `CanAfford` first if the full amount matters.
    if (ICollectible* collectible = FindWithConfigId(id)) collectible->CollectDelta(amount, true);
}

bool CollectibleViewModel::CanAfford(int id, double amount) const {
    const ICollectible* collectible = FindWithConfigId(id);
    // A cost is passed as a negative amount: -50 with 30 held gives -20 and so false.
    return collectible && collectible->CanCollect(amount);
}

}  // namespace hh
