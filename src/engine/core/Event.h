#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

namespace hh {

/// A list of handlers, each of which lasts as long as its owner. Raising calls those present when it began, in
/// subscription order, skipping any whose owner has died; handlers may do anything to the event meanwhile.
/// A component that listens only while it is enabled uses `Component::Listen`. Main thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Owner* owner, Handler handler) {
        auto& entries = Writable();
        // Pruning whenever the list would grow keeps it bounded at constant amortised cost.
        if (entries.size() == entries.capacity()) {
            std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
            entries.reserve(entries.size() * 2);
        }
        entries.push_back({owner->GetHandle(), std::move(handler)});
    }

    template <class T, class Class, class Result, class... Params>
    void Subscribe(T* owner, Result (Class::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Drops every handler of `owner`.
    void Unsubscribe(const Owner* owner) {
        std::erase_if(Writable(), [handle = owner->GetHandle()](const Entry& entry) { return entry.owner == handle; });
    }

    void Clear() { m_Entries.reset(); }

    bool HasSubscribers() const {
        return m_Entries && std::ranges::any_of(*m_Entries, [](const Entry& entry) { return entry.owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        const auto entries = m_Entries;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            if (entry.owner.IsAlive()) Guarded(entry.handler, args...);
        }
    }

private:
    struct Entry {
        Handle owner;
        Handler handler;
    };

    /// Copies the list first if a `Raise` is walking it.
    std::vector<Entry>& Writable() {
        if (!m_Entries) {
            m_Entries = std::make_shared<std::vector<Entry>>();
        } else if (m_Entries.use_count() > 1) {
            m_Entries = std::make_shared<std::vector<Entry>>(*m_Entries);
        }
        return *m_Entries;
    }

    std::shared_ptr<std::vector<Entry>> m_Entries;
};

}  // namespace hh
