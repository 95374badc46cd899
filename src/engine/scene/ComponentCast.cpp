/*
 * Adds types to an open-addressed table, whose lookups end only at a match or an empty slot.
 */
#include "engine/scene/ComponentCast.h"

namespace hh {

void TypeSet::Insert(const std::type_info* type) {
    if (Contains(type)) return;
    // With 16 slots, the ninth type doubles the table.
    if (2 * (m_Count + 1) > m_Slots.size()) {
        std::vector<const std::type_info*> old(m_Slots.size() * 2);
        std::swap(old, m_Slots);
        --m_Shift;
        m_Count = 0;
        for (const std::type_info* kept : old) {
            if (kept) Insert(kept);
        }
    }
    std::size_t slot = SlotOf(type);
    while (m_Slots[slot]) slot = (slot + 1) & (m_Slots.size() - 1);
    m_Slots[slot] = type;
    ++m_Count;
}

}  // namespace hh
