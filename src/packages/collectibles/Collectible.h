/*
 * Joins a read-only config and a changeable progress record into one collectible, and builds
 * composites on top of it. `CollectDelta` is the entry for a change: a plain collectible applies
 * it to its own amount, while a composite sends it through a guard to `CollectMembers`, which each
 * kind of composite defines. Members are linked after construction by `FillCollectibles`, because
 * they may be created later than the composite that refers to them.
 */
#pragma once

#include <memory>

#include "packages/collectibles/CollectibleRecords.h"
#include "packages/collectibles/ICollectible.h"

namespace hh {

class CollectibleViewModel;

/// A collectible that stands on a config and a progress record.
class AbstractCollectible : public ICollectible {
public:
    // Brings the stored amount within the config's limits, so neither pointer may be null.
    AbstractCollectible(std::shared_ptr<const CollectibleConfig> config, std::shared_ptr<CollectibleProgress> progress);

    int Id() const override { return m_Config->id; }
    const std::string& Name() const override { return m_Config->name; }
    double Amount() const override { return m_Progress->amount; }
    const std::string& Icon() const override { return m_Config->icon; }
    // White stands in for a colour text that cannot be parsed.
    Color GetColor() const override { return Color::Parse(m_Config->color).value_or(kWhite); }
    const std::string& Prefab() const override { return m_Config->prefab; }
    const std::string& GameplayPrefab() const override { return m_Config->gameplayPrefab; }
    const std::vector<int>& Tags() const override { return m_Config->labels; }
    bool IsMaxedOut() const override { return Amount() >= MaxAmount(); }
    double MaxAmount() const override { return m_Config->maxAmount; }

    bool CanCollect(double delta) const override;
    void CollectDelta(double delta, bool isSoftCollect) override;
    void ForceSet(double amount) override;
    DisplayInformation GetDisplayInformation() const override { return {Name(), Icon(), GetColor(), Amount()}; }
    bool ShareTags(const std::vector<int>& tags) const override;
    // Stores the base amount without raising `amountChanged`.
    void Reset() override { ForceSet(m_Config->baseAmount); }

protected:
    // True for a NaN, for a gain when maxed out, and for a hard collect that would leave the
    // limits.
    bool Refuses(double delta, bool isSoftCollect) const;
    double WithinLimits(double amount) const;

private:
    std::shared_ptr<const CollectibleConfig> m_Config;
    std::shared_ptr<CollectibleProgress> m_Progress;
};

class Collectible final : public AbstractCollectible {
public:
    using AbstractCollectible::AbstractCollectible;
};

/// A collectible that hands out others.
class AbstractCompositeCollectible : public AbstractCollectible {
public:
    using AbstractCollectible::AbstractCollectible;

    /// Raised when it has nothing left to hand out.
    CollectEvent fallbackMissing;

    const std::vector<Ref<ICollectible>>& Collectibles() const { return m_Members; }
    /// Once all collectibles exist.
    virtual void FillCollectibles(const CollectibleViewModel& viewModel) = 0;

    /// A collect that comes back here through members or fallbacks ends with nothing collected.
    void CollectDelta(double delta, bool isSoftCollect) final;

protected:
    // Runs with the guard set, so a nested `CollectDelta` on this object returns at once.
    virtual void CollectMembers(double delta, bool isSoftCollect) = 0;
    void AddMember(ICollectible& member) { m_Members.emplace_back(member); }

private:
    // References without ownership; `CollectibleViewModel` holds the objects.
    std::vector<Ref<ICollectible>> m_Members;
    bool m_Collecting = false;
};

/// Each unit gives a fixed amount of every member.
class Pack final : public AbstractCompositeCollectible {
public:
    Pack(const std::shared_ptr<const PackConfig>& config, std::shared_ptr<CollectibleProgress> progress)
        : AbstractCompositeCollectible(config, std::move(progress)), m_PackConfig(config) {}

    /// One for each of `Collectibles`.
    const std::vector<int>& Amounts() const { return m_Amounts; }
    void FillCollectibles(const CollectibleViewModel& viewModel) override;

private:
    void CollectMembers(double delta, bool isSoftCollect) override;

    std::shared_ptr<const PackConfig> m_PackConfig;
    // Grows together with the members in `FillCollectibles`, so an index means the same member in
    // both.
    std::vector<int> m_Amounts;
};

}  // namespace hh
