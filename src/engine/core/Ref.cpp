/*
 * Gives each `Owner` a slot in one shared table of generation numbers. A `Handle` is alive while
 * its number equals the one in its slot. Renewing or destroying an owner raises the number, so
 * older handles die at once without being tracked.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace hh {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never reset or destroyed: a static `Ref` must stay null in every later application, and until the process ends.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

std::uint32_t NextGeneration(std::uint32_t slot) {
    std::uint32_t& generation = Slots().generations[slot];
    // Wrapping past the largest value skips 0, which no living handle may have.
    if (++generation == 0) ++generation;
    return generation;
}

}  // namespace

Owner::Owner() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // `push_back` may move the array, so the pointer that `IsAlive` reads through is taken
        // anew.
        Handle::s_Generations = slots.generations.data();
    }
    m_Handle.slot = slots.free.back();
    m_Handle.generation = slots.generations[m_Handle.slot];
    slots.free.pop_back();
}

Owner::~Owner() {
    NextGeneration(m_Handle.slot);
    Slots().free.push_back(m_Handle.slot);
}

void Owner::Renew() { m_Handle.generation = NextGeneration(m_Handle.slot); }

void ThrowNullRef() { throw std::logic_error("Use of a reference whose target is missing or gone"); }

}  // namespace hh
