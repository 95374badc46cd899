/*
 * Declares the registry through which views and services reach shared view models and services.
 * The templates turn the requested type into a `type_info`, the private lookups search the lists,
 * and the result is cast back. Adding is public, while removal is left to `Fabric`.
 */
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "packages/structure/ViewModel.h"

namespace hh {

class FabricRetailer;

// Driven by `Fabric`, which calls `Update` only while `IsRunning` is true and passes changes of
// focus to `SetIsRunning`.
class IService : public Owner {
public:
    virtual bool IsRunning() const = 0;
    virtual void SetIsRunning(bool isRunning) = 0;
    virtual void Initialize(FabricRetailer& retailer) = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

/// Where views and services find view models and services. Lookups compare exact types, so a base type finds nothing.
class FabricRetailer {
public:
    // Raised after the item is listed, so a handler can already look it up.
    Event<FabricRetailer&, IViewModel&> viewModelAdded;
    Event<FabricRetailer&, IService&> serviceAdded;

    /// Ignores a second view model of a type.
    void AddViewModel(const std::shared_ptr<IViewModel>& viewModel);
    void AddService(const std::shared_ptr<IService>& service);

    template <class T>
    T* GetViewModel() const {
        // The unchecked cast holds because a match has exactly the type `T`; null stays null.
        return static_cast<T*>(FindViewModel(typeid(T)));
    }
    // Searches by the argument's dynamic type, so the result may be another object than the
    // argument.
    IViewModel* GetViewModel(const IViewModel& viewModel) const { return FindViewModel(typeid(viewModel)); }
    bool HasViewModel(const IViewModel& viewModel) const { return GetViewModel(viewModel) != nullptr; }

    template <class T>
    T* GetService() const {
        return static_cast<T*>(FindService(typeid(T)));
    }
    template <class T>
    bool HasService() const {
        return GetService<T>() != nullptr;
    }

private:
    friend class Fabric;

    IViewModel* FindViewModel(const std::type_info& type) const;
    IService* FindService(const std::type_info& type) const;

    // Services are updated in this order, which is the order of registration.
    std::vector<std::shared_ptr<IService>> m_Services;
    std::vector<std::shared_ptr<IViewModel>> m_ViewModels;
};

}  // namespace hh
