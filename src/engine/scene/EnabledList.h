#pragma once

#include <cstddef>
#include <vector>

namespace hh {

/// The enabled components of one kind, for a system that visits them each frame. Adding and removing take constant
/// time and are safe during `ForEach`; the order of adding is kept.
template <class T>
class EnabledList {
public:
    /// `slot` lives in the component and is the list's to write. It starts as -1.
    void Add(T& item, int& slot) {
        if (slot >= 0) return;
        // Lists that nobody walks, such as the renderers of a run without drawing, must not grow for ever.
        if (m_Walkers == 0 && m_Holes > m_Entries.size() / 2) Compact();
        slot = static_cast<int>(m_Entries.size());
        m_Entries.push_back({&item, &slot});
    }

    void Remove(int& slot) {
        if (slot < 0) return;
        m_Entries[static_cast<std::size_t>(slot)].item = nullptr;
        slot = -1;
        ++m_Holes;
    }

    /// Items added meanwhile wait for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (m_Walkers == 0 && m_Holes > 0) Compact();
        const Walk walk(m_Walkers);
        for (std::size_t i = 0, count = m_Entries.size(); i < count; ++i) {
            if (T* item = m_Entries[i].item) visit(*item);
        }
    }

    std::size_t Size() const { return m_Entries.size() - m_Holes; }

private:
    struct Entry {
        T* item;
        int* slot;
    };

    struct Walk {
        explicit Walk(int& count) : walkers(++count) {}
        ~Walk() { --walkers; }
        int& walkers;
    };

    void Compact() {
        std::size_t kept = 0;
        for (const Entry& entry : m_Entries) {
            if (!entry.item) continue;
            *entry.slot = static_cast<int>(kept);
            m_Entries[kept++] = entry;
        }
        m_Entries.resize(kept);
        m_Holes = 0;
    }

    std::vector<Entry> m_Entries;
    std::size_t m_Holes = 0;
    int m_Walkers = 0;
};

}  // namespace hh
