#pragma once

#include <vector>

namespace hh {

class DataNode;

/// The chances of one list add up to this.
inline constexpr int kTotalChance = 100;

/// The levels that a table applies to.
struct LevelBand {
    static constexpr int kOpenEnded = -1;

    static LevelBand Read(const DataNode& node);

    bool Contains(int level) const { return startLevel <= level && (endLevel >= level || endLevel == kOpenEnded); }

    int startLevel = 1;
    int endLevel = kOpenEnded;
};

/// The first group that holds the level, or null.
template <class Group>
const Group* FindGroupForLevel(const std::vector<Group>& groups, int level) {
    for (const Group& group : groups) {
        if (group.Contains(level)) return &group;
    }
    return nullptr;
}

/// The first entry whose chance covers what the entries before it have left of `draw`, or null.
template <class Entry, class Number>
const Entry* PickByChance(const std::vector<Entry>& entries, Number draw) {
    for (const Entry& entry : entries) {
        if (draw <= static_cast<Number>(entry.chance)) return &entry;
        draw -= static_cast<Number>(entry.chance);
    }
    return nullptr;
}

/// The items of a weighted list. Fails the node unless their "chance" fields add up to `kTotalChance`.
std::vector<DataNode> ReadChancedItems(const DataNode& list);

}  // namespace hh
