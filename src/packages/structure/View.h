#pragma once

#include "engine/scene/Component.h"
#include "packages/structure/ViewModelWait.h"
#include "packages/times/Timer.h"

namespace hh {

enum class Visibility { Hidden, FadingIn, Visible, FadingOut };

class IView {
public:
    virtual ~IView() = default;

    virtual Visibility GetVisibility() const = 0;
    virtual void Initialize(FabricRetailer& retailer) = 0;
    virtual void SetVisibility(bool isVisible) = 0;
    virtual void Dispose() = 0;
};

/// A component that shows view models. It binds itself on its first frame, once the record store has loaded, so its
/// object has to start active. A view that overrides `OnFirstFrame` or `OnDestroy` calls these ones too.
class View : public Component, public IView {
public:
    View();

    float fadingDuration = 0;  // seconds
    /// As it stands when the view is bound, it decides whether the object stays active. Afterwards use `SetVisibility`.
    Visibility visibility = Visibility::Visible;
    /// Raised as a fade begins.
    Event<IView&> visibilityChanged;

    Visibility GetVisibility() const override { return visibility; }
    void Initialize(FabricRetailer& retailer) override;
    /// Fades from the current alpha. The object is active unless the view ends hidden.
    void SetVisibility(bool isVisible) override;
    void Dispose() override;

    virtual float Alpha() const { return m_Alpha; }
    virtual void SetAlpha(float alpha) { m_Alpha = alpha; }

protected:
    /// The place for `m_Shop = WaitViewModel<Shop>(retailer)`.
    virtual void OnInitialization(FabricRetailer& retailer) = 0;
    /// A view that may be bound before its view models are registered passes them to `InitViewModel` here.
    virtual void OnViewModelAdded(FabricRetailer& /*retailer*/, IViewModel& /*viewModel*/) {}
    virtual void OnViewModelsReady() = 0;
    virtual void DisposeManaged() {}
    virtual void DisposeUnmanaged() { m_Timer.Stop(); }

    template <class T>
    T* WaitViewModel(const FabricRetailer& retailer) {
        return m_Wait.Await<T>(retailer);
    }
    template <class T>
    void InitViewModel(Ref<T>& slot, IViewModel& other) {
        m_Wait.Receive(slot, other);
    }

    void OnFirstFrame() override;
    void OnDestroy() override { Dispose(); }

private:
    struct FadeInfo {
        float source = 0;
        bool isFadeIn = false;

        float Target() const { return isFadeIn ? 1 : 0; }
    };

    void EndFade();

    ViewModelWait m_Wait{[this] { OnViewModelsReady(); }};
    Timer m_Timer;
    FadeInfo fadeInfo;
    float m_Alpha = 1;
    bool disposed = false;
};

}  // namespace hh
