/*
 * Counts down pending view models and calls back at zero. One ready, one unready and one
 * unregistered view model give a count of 2.
 */
#include "packages/structure/ViewModelWait.h"

namespace hh {

void ViewModelWait::Cancel() {
    Renew();
    awaitedViewModelCount = 0;
}

void ViewModelWait::Expect(IViewModel* viewModel) {
    if (viewModel && viewModel->IsReady()) return;
    ++awaitedViewModelCount;
    if (viewModel) CountWhenReady(*viewModel);
}

void ViewModelWait::CountWhenReady(IViewModel& viewModel) {
    if (!viewModel.IsReady()) {
        viewModel.readyStateChanged.Subscribe(this, [this](IViewModel& changed, bool isReady) {
            if (!isReady) return;
            // Unsubscribed before counting, so a view model that loses and regains readiness
            // counts once.
            changed.readyStateChanged.Unsubscribe(this);
            CountWhenReady(changed);
        });
    } else if (--awaitedViewModelCount == 0) {
        m_OnComplete();
    }
}

}  // namespace hh
