#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace hh {

/// Names one life of one `Owner`. Main thread only, like everything built on it.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 is never alive

    bool IsAlive() const { return generation != 0 && s_Generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Owner;
    static inline std::uint32_t* s_Generations = nullptr;
};

/// Something that a `Ref` can point at, and that subscriptions and tweens can belong to. Derive from it, or keep one as
/// a member to give part of a class a lifetime of its own.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Handle GetHandle() const { return m_Handle; }

    /// Ends this life and begins another: every `Ref` to it goes null and whatever belonged to it is dropped.
    void Renew();

private:
    Handle m_Handle;
};

[[noreturn]] void ThrowNullRef();

/// A pointer that reads as null once its target is gone. Keep one of these, never a raw pointer, beyond a call.
/// `T` may be incomplete where the `Ref` is declared, and may be an interface that an `Owner` implements.
/// Dereferencing null throws, which costs an error line instead of the process.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : m_Target(target), m_Handle(HandleOf(target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Handle.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Handle.IsAlive()) ThrowNullRef();
        return *m_Target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }

private:
    template <class U>
    static Handle HandleOf(U* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Owner, U>) {
            return target->GetHandle();
        } else {
            return dynamic_cast<const Owner&>(*target).GetHandle();
        }
    }

    T* m_Target = nullptr;
    Handle m_Handle;
};

}  // namespace hh
