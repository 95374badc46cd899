#pragma once

#include "packages/structure/FabricRetailer.h"

namespace hh {

/// Counts the view models that a view or a service is still waiting for.
class ViewModelWait : public Owner {
public:
    /// `onComplete` runs when the last of them becomes ready.
    explicit ViewModelWait(Action onComplete) : m_OnComplete(std::move(onComplete)) {}

    /// Null if it is not registered yet: then it has to come through `Receive`.
    template <class T>
    T* Await(const FabricRetailer& retailer) {
        T* viewModel = retailer.GetViewModel<T>();
        Expect(viewModel);
        return viewModel;
    }

    /// Takes a view model that was registered late, if it is the one that `slot` lacks.
    template <class T>
    void Receive(Ref<T>& slot, IViewModel& other) {
        auto* viewModel = dynamic_cast<T*>(&other);
        if (slot || !viewModel) return;
        slot = viewModel;
        CountWhenReady(other);
    }

    bool IsOver() const { return awaitedViewModelCount == 0; }
    /// Forgets everything awaited.
    void Cancel();

private:
    void Expect(IViewModel* viewModel);
    void CountWhenReady(IViewModel& viewModel);

    Action m_OnComplete;
    int awaitedViewModelCount = 0;
};

}  // namespace hh
