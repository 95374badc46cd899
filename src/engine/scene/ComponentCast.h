#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace hh {

/// A set of types, looked up by address in a table that is never more than half full: the searches of components ask
/// it for every component that they pass.
class TypeSet {
public:
    bool Contains(const std::type_info* type) const {
        for (std::size_t slot = SlotOf(type);; slot = (slot + 1) & (m_Slots.size() - 1)) {
            if (m_Slots[slot] == type) return true;
            if (!m_Slots[slot]) return false;
        }
    }
    void Insert(const std::type_info* type);

private:
    std::size_t SlotOf(const std::type_info* type) const {
        // Fibonacci hashing spreads addresses that differ only in their low bits.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15u) >> m_Shift);
    }

    std::vector<const std::type_info*> m_Slots = std::vector<const std::type_info*>(16);
    std::size_t m_Count = 0;
    int m_Shift = 60;  // 64 less the bits of the table's size
};

/// `dynamic_cast` for a component, remembering the types that it fails for: a cast that fails compares type names all
/// the way up the hierarchy, and the searches of components fail far more often than they find.
template <class T>
T* ComponentCast(std::conditional_t<std::is_const_v<T>, const Component, Component>* component) {
    thread_local TypeSet strangers;
    const std::type_info* type = &typeid(*component);
    if (strangers.Contains(type)) return nullptr;
    T* match = dynamic_cast<T*>(component);
    if (!match) strangers.Insert(type);
    return match;
}

}  // namespace hh
