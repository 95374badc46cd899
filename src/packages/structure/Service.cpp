/*
 * Runs a service from initialisation to disposal. `OnInitialize` names the awaited view models;
 * completion follows at once if none is pending, otherwise through `m_Wait`.
 */
#include "packages/structure/Service.h"

namespace hh {

void Service::SetIsRunning(bool isRunning) {
    if (m_IsRunning == isRunning) return;
    m_IsRunning = isRunning;
    Paused(!isRunning);
}

void Service::Initialize(FabricRetailer& retailer) {
    disposed = false;
    OnInitialize(retailer);
    if (m_Wait.IsOver()) {
        OnInitializationComplete();
        return;
    }
    // Subscribed under `m_Wait`, so that `Cancel` ends this listening too.
    retailer.viewModelAdded.Subscribe(&m_Wait, [this](FabricRetailer& from, IViewModel& viewModel) {
        if (!m_Wait.IsOver()) OnViewModelAdded(from, viewModel);
    });
}

void Service::Dispose() {
    if (disposed) return;
    m_Wait.Cancel();
    DisposeManaged();
    DisposeUnmanaged();
    disposed = true;
}

}  // namespace hh
