#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hh {

using EventValue = std::variant<bool, std::int64_t, double, std::string>;

/// What an analytics event carries besides its name: named values in the order in which they were added, which is the
/// order in which the event reports them. A name is held once.
class EventProperties {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventProperties() = default;
    /// A name given twice keeps its first value.
    EventProperties(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    /// The value of that name, added at the end if it is new.
    EventValue& operator[](std::string_view name) {
        if (Entry* entry = Find(name)) return entry->second;
        return m_Entries.emplace_back(std::string(name), EventValue{}).second;
    }
    /// Adds the value at the end, unless the name is there already. Whether it was added.
    bool Add(std::string name, EventValue value) {
        if (Find(name)) return false;
        m_Entries.emplace_back(std::move(name), std::move(value));
        return true;
    }
    const EventValue* Get(std::string_view name) const {
        const Entry* entry = const_cast<EventProperties*>(this)->Find(name);
        return entry ? &entry->second : nullptr;
    }

    void clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool operator==(const EventProperties&) const = default;

private:
    Entry* Find(std::string_view name) {
        for (Entry& entry : m_Entries) {
            if (entry.first == name) return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> m_Entries;
};

}  // namespace hh
