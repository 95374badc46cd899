#pragma once

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace hh::sdk {

/// Work that any thread leaves for one thread to pick up.
class ActionQueue {
public:
    void Push(Action action) {
        if (!action) return;
        const std::lock_guard lock(m_Lock);
        m_Actions.push_back(std::move(action));
        m_IsEmpty = false;
    }

    /// In order of arrival. Takes no lock when there is nothing.
    std::vector<Action> TakeAll() {
        if (m_IsEmpty) return {};
        const std::lock_guard lock(m_Lock);
        m_IsEmpty = true;
        return std::exchange(m_Actions, {});
    }

private:
    std::mutex m_Lock;
    std::vector<Action> m_Actions;
    std::atomic<bool> m_IsEmpty = true;
};

}  // namespace hh::sdk
