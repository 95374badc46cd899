#pragma once

#include <vector>

#include "packages/collectibles/CollectibleViewModel.h"
#include "packages/structure/Service.h"

namespace hh {

class SceneObject;

/// A place that a collect's effect starts from or ends at.
class IFxComponent {
public:
    static constexpr int kAny = -1;

    virtual ~IFxComponent() = default;

    virtual SceneObject& Root() const = 0;
    /// The one label, and the one collectible, that it is there for.
    virtual int TagObserved() const { return kAny; }
    virtual int CollectibleObserved() const { return kAny; }
    virtual bool IsCandidateForCollectible(const ICollectible& /*collectible*/) const { return true; }
};

class ICollectFx {
public:
    virtual ~ICollectFx() = default;

    /// Calls `done` exactly once, which may be at once.
    virtual void Play(const ICollectible& collectible, double delta, IFxComponent& source, IFxComponent& target,
                      Action done) = 0;
};

/// Plays the registered effects for each change of amount that has both a source and a target.
class CollectibleFxService final : public ServiceOver<CollectibleViewModel> {
public:
    /// With the collectible's id.
    Event<int> collectFXCompleted;
    Event<> allCollectFXCompleted;

    // Each must be an `Owner`, and is forgotten when it dies. Adding one again changes nothing.
    void AddSource(IFxComponent& source);
    void RemoveSource(IFxComponent& source) { std::erase(m_Sources, &source); }
    void AddTarget(IFxComponent& target);
    void AddEffect(ICollectFx& effect);

    /// How many effects are running.
    int FxCount() const { return m_FxCount; }

private:
    void OnInitializationComplete() override;
    void DisposeManaged() override;

    void OnAmountChanged(const ICollectible& collectible, double delta);
    void OnEffectDone(int collectibleId);

    std::vector<Ref<IFxComponent>> m_Sources;
    std::vector<Ref<IFxComponent>> m_Targets;
    std::vector<Ref<ICollectFx>> m_Effects;
    int m_FxCount = 0;
};

}  // namespace hh
