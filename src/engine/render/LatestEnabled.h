#pragma once

#include <vector>

#include "engine/core/AppScoped.h"
#include "engine/core/Ref.h"

namespace hh {

/// For components of which one counts at a time: when the latest is disabled, the one before it takes over again.
template <class T>
class LatestEnabled {
public:
    static T* Get() { return s_Enabled->empty() ? nullptr : s_Enabled->back().Get(); }
    static void Add(T& component) { s_Enabled->emplace_back(component); }
    static void Remove(T& component) {
        std::erase_if(*s_Enabled, [&](const Ref<T>& entry) { return entry.Get() == &component; });
    }

private:
    static inline AppScoped<std::vector<Ref<T>>> s_Enabled;
};

}  // namespace hh
