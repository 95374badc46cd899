#pragma once

#include "engine/core/Curve.h"

namespace hh {

/// The shape of one run of multiplier tiles.
struct ScoreMultDetails {
    float baseMult = 0;
    /// Over 0..1, which spans a hundred tiles.
    Curve curveValue;
    int totalMults = 0;
    /// Of the last tile, or 0 where the source does not work it out.
    float maxMult = 0;
    /// Of one tile.
    float platformLength = 0;

    /// Of the tile with that index, from 0. Every full hundred tiles adds the curve's end value.
    float MultiplierAt(int tile) const {
        constexpr int kSpan = 100;
        const int hundreds = tile / kSpan;
        return curveValue.Evaluate(1) * static_cast<float>(hundreds) +
               curveValue.Evaluate(static_cast<float>(tile % kSpan) / kSpan);
    }
};

}  // namespace hh
