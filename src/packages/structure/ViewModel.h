#pragma once

#include "engine/core/Event.h"

namespace hh {

class IViewModel : public Owner {
public:
    Event<IViewModel&, bool> readyStateChanged;

    virtual bool IsReady() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

/// State and logic that views show and services work on. Registered once for each type.
class ViewModel : public IViewModel {
public:
    bool IsReady() const override { return m_IsReady; }
    void Initialize() override;
    void Dispose() override;

protected:
    /// Must lead, at once or later, to `OnInitializationComplete`.
    virtual void InitializeViewModel() = 0;
    virtual void OnInitializationComplete() { SetIsReady(true); }
    virtual void DisposeManaged() = 0;
    virtual void DisposeUnmanaged() {}

    void SetIsReady(bool isReady);

private:
    bool m_IsReady = false;
    bool disposed = false;
};

}  // namespace hh
