#pragma once

#include <atomic>

namespace hh {

/// The part of `AppScoped` that does not depend on the value's type.
class AppScopedBase {
public:
    /// Destroys every value, the latest made first. The application calls it as it ends, after the last scene object.
    static void ResetAll();

protected:
    using Create = void* (*)();
    using Destroy = void (*)(void*);

    void* Get(Create create, Destroy destroy) {
        void* value = m_Value.load(std::memory_order_acquire);
        return value ? value : Make(create, destroy);
    }

private:
    void* Make(Create create, Destroy destroy);

    std::atomic<void*> m_Value = nullptr;
};

/// The one way to keep process-wide state: a value that is made on first use and gone when the application ends, so
/// that the next application in the same process starts afresh. Declare it with static storage. Making the value is
/// safe from any thread; using it is as safe as `T` makes it.
///
/// Static `Event`s and `Ref`s need no wrapper, since their owners and targets die with the application.
template <class T>
class AppScoped : private AppScopedBase {
public:
    T& operator*() {
        return *static_cast<T*>(Get([]() -> void* { return new T(); }, [](void* p) { delete static_cast<T*>(p); }));
    }
    T* operator->() { return &**this; }
};

}  // namespace hh
