#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/spline/Spline.h"
#include "game/base/BlockColor.h"

namespace hh {
class Collider;
class PlayerController;
}  // namespace hh

namespace hh::playtest {

/// The best way down the road ahead: a grid of what each place is worth, and the richest path through it.
class Route {
public:
    /// A `confused` player takes the other colours' lanes for their own. One whose hand has yet to carry out the last
    /// decision plans on from that `pendingOffset`, and moves over as soon as the way is clear, not at the last moment.
    Route(const PlayerController& player, bool confused, std::optional<float> pendingOffset);

    /// How far right of the road's middle the path is, that far ahead of the character.
    float OffsetAt(float distance) const;

private:
    static constexpr int kColumns = 29;
    static constexpr float kColumnWidth = 0.5f;
    static constexpr float kRowLength = 1.5f;

    struct Row {
        SplineSample sample;
        std::array<float, kColumns> worth{};
    };

    /// A thing's place in distance ahead (y) and offset (x).
    struct Patch {
        Vec2 center;
        Vec2 halfSize;
    };

    struct Gate {
        Patch patch;
        BlockColor color;
    };

    static float OffsetOf(int column) {
        const int fromMiddle = column - kColumns / 2;
        return static_cast<float>(fromMiddle) * kColumnWidth;
    }

    void SampleRoad(const PlayerController& player);
    std::optional<Patch> Locate(const Collider& collider) const;
    std::optional<Patch> LocateAnew(const Collider& collider) const;
    void Survey(const PlayerController& player, bool confused);
    /// Marks the gates that are not the best, and returns the best.
    std::optional<Gate> ChooseGate(const std::vector<Collider*>& colliders);
    /// `reach` is the part of the character that would touch it, as seen from the character.
    void Mark(const Patch& patch, const Patch& reach, float worth);
    void Solve(float startOffset, float haste);

    std::vector<Row> m_Rows;
    std::vector<int> m_Path;  // a column for each row
    /// What `Locate` found, since the grid does not change once it is laid.
    mutable std::unordered_map<const Collider*, std::optional<Patch>> m_Located;
};

}  // namespace hh::playtest
