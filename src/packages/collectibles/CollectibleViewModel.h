#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "packages/collectibles/ICollectible.h"
#include "packages/structure/ViewModel.h"

namespace hh {

/// Holds one collectible for each progress record.
class CollectibleViewModel final : public ViewModel {
public:
    using Predicate = std::function<bool(const ICollectible&)>;

    /// The events of all the collectibles.
    CollectEvent collectibleAmountChanged;
    CollectEvent fallbackMissing;

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& collectible : m_Collectibles) {
            if (auto* match = dynamic_cast<T*>(collectible.get())) found.push_back(match);
        }
        return found;
    }
    std::vector<ICollectible*> FindAll(const Predicate& predicate) const;
    ICollectible* Find(const Predicate& predicate) const;
    ICollectible* FindWithConfigId(int id) const;
    void DoOnAll(const std::function<void(ICollectible&)>& action) const;

    /// Softly. An unknown id does nothing.
    void Collect(int id, double amount) const;
    /// Whether the amount may change by `amount`, which is negative for a payment.
    bool CanAfford(int id, double amount) const;

private:
    void InitializeViewModel() override;
    void DisposeManaged() override { m_Collectibles.clear(); }

    template <class Kind, class KindConfig, class KindProgress>
    void Load();

    std::vector<std::shared_ptr<ICollectible>> m_Collectibles;
};

}  // namespace hh
