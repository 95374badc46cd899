/*
 * Tracks readiness and disposal for a view model, announcing changes of readiness only.
 */
#include "packages/structure/ViewModel.h"

namespace hh {

void ViewModel::Initialize() {
    // Comes before `InitializeViewModel`, which may complete at once and set the flag to true.
    SetIsReady(false);
    disposed = false;
    InitializeViewModel();
}

void ViewModel::Dispose() {
    if (disposed) return;
    DisposeManaged();
    DisposeUnmanaged();
    disposed = true;
}

void ViewModel::SetIsReady(bool isReady) {
    if (m_IsReady == isReady) return;
    m_IsReady = isReady;
    readyStateChanged.Raise(*this, isReady);
}

}  // namespace hh
