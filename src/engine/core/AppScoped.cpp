#include "engine/core/AppScoped.h"

#include <mutex>
#include <optional>
#include <vector>

namespace hh {
namespace {

struct Made {
    std::atomic<void*>* value;
    void (*destroy)(void*);
};

std::recursive_mutex g_Lock;  // recursive, since making one value may use another
std::vector<Made> g_Made;

std::optional<Made> TakeLatest() {
    const std::lock_guard lock(g_Lock);
    if (g_Made.empty()) return std::nullopt;
    const Made latest = g_Made.back();
    g_Made.pop_back();
    return latest;
}

}  // namespace

void* AppScopedBase::Make(Create create, Destroy destroy) {
    const std::lock_guard lock(g_Lock);
    if (void* value = m_Value.load()) return value;
    void* value = create();
    g_Made.push_back({&m_Value, destroy});
    m_Value.store(value);
    return value;
}

void AppScopedBase::ResetAll() {
    // The lock is free during a destructor, which may be waiting for a thread that uses other values.
    while (const auto made = TakeLatest()) {
        made->destroy(made->value->load());
        made->value->store(nullptr);
    }
}

}  // namespace hh
