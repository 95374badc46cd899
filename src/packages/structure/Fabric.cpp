/*
 * Attaches and detaches patches, binds views to the shared retailer, and drives the registered
 * services. A patch fills its own lists, whose items then go to the retailer, view models first,
 * so that a service finds its patch's view models as it initialises. Detaching runs the other way
 * round.
 */
#include "packages/structure/Fabric.h"

#include <utility>

#include "engine/core/AppScoped.h"

namespace hh {
namespace {

AppScoped<Fabric> s_Fabric;

// Items are matched by pointer. A view model that the retailer refused as a duplicate is not in
// `registered`, so it is skipped without being disposed.
template <class T>
void Withdraw(const std::vector<std::shared_ptr<T>>& items, std::vector<std::shared_ptr<T>>& registered) {
    for (const auto& item : items) {
        if (std::ranges::find(registered, item) == registered.end()) continue;
        item->Dispose();
        std::erase(registered, item);
    }
}

}  // namespace

void FabricPatch::Clear() {
    viewModels.clear();
    services.clear();
}

void Fabric::AttachPatch(const std::shared_ptr<FabricPatch>& patch) {
    patch->FillCollections();
    for (const auto& viewModel : patch->viewModels) m_Retailer.AddViewModel(viewModel);
    for (const auto& service : patch->services) m_Retailer.AddService(service);
    m_Patches.push_back(patch);
}

void Fabric::DettachPatch(const FabricPatch& patch) {
    // This shared pointer keeps the patch alive after it leaves `m_Patches`, even if `patch`
    // refers to that very object.
    const auto attached = FindPatch(patch);
    if (!attached) return;
    Withdraw(attached->services, m_Retailer.m_Services);
    Withdraw(attached->viewModels, m_Retailer.m_ViewModels);
    std::erase(m_Patches, attached);
    attached->Clear();
}

bool Fabric::HasPatchAttached(const FabricPatch& patch) const { return FindPatch(patch) != nullptr; }

std::shared_ptr<FabricPatch> Fabric::FindPatch(const FabricPatch& ofSameType) const {
    for (const auto& patch : m_Patches) {
        if (const FabricPatch& candidate = *patch; typeid(candidate) == typeid(ofSameType)) return patch;
    }
    return nullptr;
}

void Fabric::BindView(IView& view) {
    // Raised before the view is initialised and listed, so a handler does not find it through
    // `GetViews` yet.
    viewAdded.Raise(view);
    view.Initialize(m_Retailer);
    m_Views.emplace_back(view);
}

void Fabric::UnbindView(const IView& view) {
    std::erase_if(m_Views, [&](const Ref<IView>& bound) { return bound.Get() == &view; });
}

void Fabric::Update() {
    // By index, since an update may attach or detach a patch.
    for (std::size_t i = 0; i < m_Retailer.m_Services.size(); ++i) {
        // The copied pointer keeps the service alive if its own update detaches its patch.
        const auto service = m_Retailer.m_Services[i];
        if (service->IsRunning()) service->Update();
    }
}

void Fabric::OnApplicationFocus(bool hasFocus) {
    // Iterates over a copy, because a service reacting to the change may alter the list.
    for (const auto& service : std::vector(m_Retailer.m_Services)) service->SetIsRunning(hasFocus);
}

void Fabric::Dispose() {
    while (!m_Patches.empty()) DettachPatch(*m_Patches.back());
    m_Retailer.m_Services.clear();
    m_Retailer.m_ViewModels.clear();
    // The list is emptied first, because a view's `Dispose` may call `UnbindView`, which would
    // erase from the vector during the loop.
    for (const Ref<IView>& view : std::exchange(m_Views, {})) {
        if (view) view->Dispose();
    }
}

Fabric& FabricFacade::GetFabric() { return *s_Fabric; }

void FabricFacade::AttachPatch(const std::shared_ptr<FabricPatch>& patch) {
    if (!s_Fabric->HasPatchAttached(*patch)) s_Fabric->AttachPatch(patch);
}

}  // namespace hh
