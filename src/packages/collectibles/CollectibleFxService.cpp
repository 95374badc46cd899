/*
 * Listens for changes of collectible amounts and plays the registered effects from a matching
 * source to a matching target. A change without both of them plays nothing. Sources, targets and
 * effects are held as references that may go null, so they are tested or cleared out before use.
 * `m_FxCount` spans all changes, so the final event waits until the effects of overlapping changes
 * have ended too.
 */
#include "packages/collectibles/CollectibleFxService.h"

namespace hh {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Removing before appending clears dead entries and moves an item that is added again to the
    // end, behind the others.
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry == &item; });
    list.emplace_back(item);
}

bool Accepts(const IFxComponent& place, const ICollectible& collectible) {
    const int id = place.CollectibleObserved();
    const int tag = place.TagObserved();
    return (id == IFxComponent::kAny || id == collectible.Id()) &&
           (tag == IFxComponent::kAny || collectible.ShareTags({tag})) && place.IsCandidateForCollectible(collectible);
}

IFxComponent* FirstAccepting(const std::vector<Ref<IFxComponent>>& places, const ICollectible& collectible) {
    for (IFxComponent* place : places) {
        if (place && Accepts(*place, collectible)) return place;
    }
    return nullptr;
}

}  // namespace

void CollectibleFxService::AddSource(IFxComponent& source) { AddOnce(m_Sources, source); }

void CollectibleFxService::AddTarget(IFxComponent& target) { AddOnce(m_Targets, target); }

void CollectibleFxService::AddEffect(ICollectFx& effect) { AddOnce(m_Effects, effect); }

void CollectibleFxService::OnInitializationComplete() {
    GetViewModel<CollectibleViewModel>().collectibleAmountChanged.Subscribe(this,
                                                                            &CollectibleFxService::OnAmountChanged);
}

void CollectibleFxService::DisposeManaged() {
    m_Sources.clear();
    m_Targets.clear();
    m_Effects.clear();
}

void CollectibleFxService::OnAmountChanged(const ICollectible& collectible, double delta) {
    IFxComponent* source = FirstAccepting(m_Sources, collectible);
    IFxComponent* target = FirstAccepting(m_Targets, collectible);
    if (!source || !target) return;

    // Dead effects go first, as the loop below calls each entry unchecked and the count must match
    // the calls.
    std::erase(m_Effects, nullptr);
    // A copy, so that an effect which registers another during `Play` does not disturb the loop.
    const auto effects = m_Effects;
    // Counted beforehand, so that one which ends at once is not taken for the last.
    m_FxCount += static_cast<int>(effects.size());
    for (const Ref<ICollectFx>& effect : effects) {
        effect->Play(collectible, delta, *source, *target,
                     [self = Ref<CollectibleFxService>(this), id = collectible.Id()] {
                         if (self) self->OnEffectDone(id);
                     });
    }
}

void CollectibleFxService::OnEffectDone(int collectibleId) {
    --m_FxCount;
    collectFXCompleted.Raise(collectibleId);
    // Read after the event, so a listener that starts new effects puts the final event off.
    if (m_FxCount == 0) allCollectFXCompleted.Raise();
}

}  // namespace hh
