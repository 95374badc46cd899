#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/AppScoped.h"
#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

namespace hh::sdk {

/// An event that any thread may raise and subscribe to. Declare it with static storage; it empties as the application
/// ends. Other threads cannot ask whether an owner is alive, so one that dies before that must unsubscribe.
template <class... Args>
class SharedEvent {
public:
    using Handler = std::function<void(Args...)>;

    struct Entry {
        Handle owner;
        Handler handler;
        std::string name;
    };

    /// `name` stands for the handler in log lines.
    void Subscribe(const Owner* owner, Handler handler, std::string name = {}) {
        const std::lock_guard lock(m_List->lock);
        m_List->entries.push_back({owner->GetHandle(), std::move(handler), std::move(name)});
    }

    /// Drops every handler of `owner`.
    void Unsubscribe(const Owner* owner) {
        const std::lock_guard lock(m_List->lock);
        std::erase_if(m_List->entries, [owner](const Entry& entry) { return entry.owner == owner->GetHandle(); });
    }

    /// As they are now, in subscription order.
    std::vector<Entry> Handlers() {
        const std::lock_guard lock(m_List->lock);
        return m_List->entries;
    }

    /// On the calling thread.
    void Raise(Args... args) {
        for (const Entry& entry : Handlers()) Guarded(entry.handler, args...);
    }

private:
    struct List {
        std::mutex lock;
        std::vector<Entry> entries;
    };

    AppScoped<List> m_List;
};

}  // namespace hh::sdk
