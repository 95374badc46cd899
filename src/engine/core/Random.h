#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace hh {

/// A small generator that gives the same sequence on every machine. Each call below is exactly one draw unless it says
/// otherwise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// The generator that the rules share, seeded with the level number. The order of its draws is behaviour: effects
    /// that no rule describes must not draw from it.
    static Random& Shared();
    /// Seeded by the host's clock at start-up, for results that are not meant to repeat with the level.
    static Random& ClockSeeded();

    void Seed(std::uint64_t seed);

    /// min <= n < max, or `min` when max <= min.
    int Range(int min, int max);
    /// Between the two, both included, in either order.
    float RangeF(float min, float max);
    /// 0..1, both included.
    float Value();
    /// Three draws.
    Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t m_State = 0;
};

}  // namespace hh
