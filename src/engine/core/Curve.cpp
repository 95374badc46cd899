/*
 * Finds the two keys around a time and blends their values, in a straight line or as a cubic with
 * a slope at each key.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace hh {

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    // Negated so that not-a-number returns here too; the search below would run past the last key.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;

    // Searching for a strictly later key keeps `span` above 0 even when keys share a time.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(m_Keys, time, {}, &Key::time) - m_Keys.begin());
    const Key& from = m_Keys[next - 1];
    const Key& to = m_Keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (m_Shape == Shape::Linear) return from.value + (to.value - from.value) * t;

    const float u = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (SlopeAt(next - 1) * u - SlopeAt(next) * t);
}

// The harmonic mean of the neighbouring slopes, and level at a peak, is what keeps the curve from overshooting.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == m_Keys.size()) return 0;
    const auto slope = [](const Key& a, const Key& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    };
    const float before = slope(m_Keys[index - 1], m_Keys[index]);
    const float after = slope(m_Keys[index], m_Keys[index + 1]);
    // Slopes 1 and 3 give 1.5; opposite signs give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace hh
