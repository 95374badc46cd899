#pragma once

#include "packages/collectibles/Collectible.h"

namespace hh {

/// Each unit gives one member, picked at random beforehand so that a screen can show what is coming.
class RandomCollectible : public AbstractCompositeCollectible {
public:
    RandomCollectible(std::shared_ptr<const CollectibleConfig> config,
                      const std::shared_ptr<RandomCollectibleProgress>& progress)
        : AbstractCompositeCollectible(std::move(config), progress), m_Picks(progress) {}

    /// What the next collect will give; null when there is nothing left.
    ICollectible* Next();
    /// The same if it has been picked already, and null rather than a pick otherwise.
    ICollectible* PickedNext() const;
    ICollectible* Last() const { return FindMember(m_Picks->lastId); }
    /// What is collected instead once this is maxed out.
    ICollectible* Fallback() const { return m_Fallback; }

    virtual ICollectible* RandomPick() const = 0;
    void Reset() override;

protected:
    void CollectMembers(double delta, bool isSoftCollect) override;

    ICollectible* FindMember(int id) const;
    void SetNext(const ICollectible* next);
    void SetFallback(ICollectible* fallback) { m_Fallback = fallback; }

private:
    void CollectUnit(ICollectible& member);

    std::shared_ptr<RandomCollectibleProgress> m_Picks;
    Ref<ICollectible> m_Fallback;
};

/// Picks among the members that are not maxed out, by their weights.
class WeightedRandomCollectible final : public RandomCollectible {
public:
    WeightedRandomCollectible(const std::shared_ptr<const WeightedRandomCollectibleConfig>& config,
                              const std::shared_ptr<RandomCollectibleProgress>& progress)
        : RandomCollectible(config, progress), m_WeightedConfig(config) {}

    void FillCollectibles(const CollectibleViewModel& viewModel) override;
    ICollectible* RandomPick() const override;

private:
    std::shared_ptr<const WeightedRandomCollectibleConfig> m_WeightedConfig;
    std::vector<float> m_Weights;
};

}  // namespace hh
