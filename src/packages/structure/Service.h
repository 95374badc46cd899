#pragma once

#include <tuple>

#include "packages/structure/ViewModelWait.h"

namespace hh {

/// Logic that works on view models, and is updated each frame while the application has the focus.
class Service : public IService {
public:
    bool IsRunning() const override { return m_IsRunning; }
    void SetIsRunning(bool isRunning) override;
    void Initialize(FabricRetailer& retailer) override;
    void Update() override {}
    void Dispose() override;

protected:
    virtual void OnInitialize(FabricRetailer& retailer) = 0;
    virtual void OnViewModelAdded(FabricRetailer& retailer, IViewModel& viewModel) = 0;
    virtual void OnInitializationComplete() = 0;
    virtual void Paused(bool /*isPause*/) {}
    virtual void DisposeManaged() = 0;
    virtual void DisposeUnmanaged() {}

    ViewModelWait& Waiting() { return m_Wait; }

private:
    ViewModelWait m_Wait{[this] { OnInitializationComplete(); }};
    bool m_IsRunning = false;
    bool disposed = false;
};

/// A service whose initialisation completes once all of `ViewModels` are registered and ready.
template <class... ViewModels>
class ServiceOver : public Service {
protected:
    template <class T>
    T& GetViewModel() const {
        return *std::get<Ref<T>>(m_ViewModels);
    }

    void OnInitialize(FabricRetailer& retailer) override {
        m_ViewModels = {Waiting().template Await<ViewModels>(retailer)...};
    }
    void OnViewModelAdded(FabricRetailer& /*retailer*/, IViewModel& viewModel) override {
        (Waiting().Receive(std::get<Ref<ViewModels>>(m_ViewModels), viewModel), ...);
    }

private:
    std::tuple<Ref<ViewModels>...> m_ViewModels;
};

}  // namespace hh
