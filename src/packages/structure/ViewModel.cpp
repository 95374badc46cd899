#include "packages/structure/ViewModel.h"

namespace hh {

void ViewModel::Initialize() {
    SetIsReady(false);
    m_Disposed = false;
    InitializeViewModel();
}

void ViewModel::Dispose() {
    if (m_Disposed) return;
    DisposeManaged();
    DisposeUnmanaged();
    m_Disposed = true;
}

void ViewModel::SetIsReady(bool isReady) {
    if (m_IsReady == isReady) return;
    m_IsReady = isReady;
    readyStateChanged.Raise(*this, isReady);
}

}  // namespace hh
