#pragma once

#include <memory>
#include <vector>

#include "packages/data/SerializationHelper.h"
#include "packages/structure/FabricRetailer.h"
#include "packages/structure/View.h"

namespace hh {

/// The view models and services of one package.
class FabricPatch : public Creatable {
public:
    /// Called as the patch is attached.
    virtual void FillCollections() = 0;
    void Clear();

    std::vector<std::shared_ptr<IViewModel>> viewModels;
    std::vector<std::shared_ptr<IService>> services;
};

/// The registry of patches and bound views.
class Fabric {
public:
    Event<IView&> viewAdded;

    FabricRetailer& Retailer() { return m_Retailer; }

    void AttachPatch(const std::shared_ptr<FabricPatch>& patch);
    /// Detaches the attached patch of that type, if there is one.
    void DettachPatch(const FabricPatch& patch);
    bool HasPatchAttached(const FabricPatch& patch) const;

    void BindView(IView& view);
    void UnbindView(const IView& view);

    /// The first bound view that is exactly a `T`.
    template <class T>
    T* GetView() const {
        for (T* view : GetViews<T>()) {
            if (typeid(*view) == typeid(T)) return view;
        }
        return nullptr;
    }
    /// Every bound view that is a `T` or derives from it, in binding order.
    template <class T>
    std::vector<T*> GetViews() const {
        std::vector<T*> found;
        for (IView* view : m_Views) {
            if (auto* match = dynamic_cast<T*>(view)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    bool HasView() const {
        return GetView<T>() != nullptr;
    }

    void Update();
    void OnApplicationFocus(bool hasFocus);
    void Dispose();

private:
    std::shared_ptr<FabricPatch> FindPatch(const FabricPatch& ofSameType) const;

    FabricRetailer m_Retailer;
    std::vector<std::shared_ptr<FabricPatch>> m_Patches;
    std::vector<Ref<IView>> m_Views;
};

/// The application's one `Fabric`.
namespace FabricFacade {

Fabric& GetFabric();

inline FabricRetailer& Retailer() { return GetFabric().Retailer(); }
/// Ignores a second patch of a type.
void AttachPatch(const std::shared_ptr<FabricPatch>& patch);
inline void DettachPatch(const FabricPatch& patch) { GetFabric().DettachPatch(patch); }
inline void BindView(IView& view) { GetFabric().BindView(view); }
inline void UnbindView(const IView& view) { GetFabric().UnbindView(view); }
template <class T>
std::vector<T*> GetViews() {
    return GetFabric().GetViews<T>();
}
inline void Update() { GetFabric().Update(); }
inline void OnApplicationFocus(bool hasFocus) { GetFabric().OnApplicationFocus(hasFocus); }
inline void Dispose() { GetFabric().Dispose(); }

}  // namespace FabricFacade
}  // namespace hh
