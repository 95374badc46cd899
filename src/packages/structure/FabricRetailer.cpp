/*
 * Registers view models and services and finds them by a linear search on their dynamic type. Each
 * item is initialised before it is listed and announced, so it cannot find itself during its own
 * `Initialize`.
 */
#include "packages/structure/FabricRetailer.h"

namespace hh {
namespace {

template <class T>
T* FindOfType(const std::vector<std::shared_ptr<T>>& items, const std::type_info& type) {
    for (const auto& item : items) {
        if (T& candidate = *item; typeid(candidate) == type) return &candidate;
    }
    return nullptr;
}

}  // namespace

void FabricRetailer::AddViewModel(const std::shared_ptr<IViewModel>& viewModel) {
    // A refused view model is neither initialised nor announced; the first one stays.
    if (HasViewModel(*viewModel)) return;
    viewModel->Initialize();
    m_ViewModels.push_back(viewModel);
    // The view model may already be ready here, so listeners have to check its state as well as
    // subscribe to it.
    viewModelAdded.Raise(*this, *viewModel);
}

void FabricRetailer::AddService(const std::shared_ptr<IService>& service) {
    service->Initialize(*this);
    m_Services.push_back(service);
    serviceAdded.Raise(*this, *service);
}

IViewModel* FabricRetailer::FindViewModel(const std::type_info& type) const { return FindOfType(m_ViewModels, type); }

IService* FabricRetailer::FindService(const std::type_info& type) const { return FindOfType(m_Services, type); }

}  // namespace hh
