#pragma once

#include <typeinfo>
#include <unordered_set>

#include "engine/scene/Component.h"

namespace hh {

/// `dynamic_cast` for a component, remembering the types that it fails for: a cast that fails compares type names all
/// the way up the hierarchy, and the searches of components fail far more often than they find.
template <class T>
T* ComponentCast(Component* component) {
    thread_local std::unordered_set<const std::type_info*> strangers;
    const std::type_info* type = &typeid(*component);
    if (strangers.contains(type)) return nullptr;
    T* match = dynamic_cast<T*>(component);
    if (!match) strangers.insert(type);
    return match;
}

}  // namespace hh
