/*
 * Maps a progress of 0 to 1 onto an eased fraction for one of several curves. Evaluate pins values
 * outside the range first and then picks the formula, with `u` as the way still to go for curves
 * that mirror an In form.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace hh {
namespace {

float InBack(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float OutBounce(float t) {
    // 7.5625 is 2.75 squared, which makes the arcs meet at 1: at t = 2 / 2.75 the second gives
    // 0.25 + 0.75.
    const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    // Also makes the end exact, where the OutExpo formula would give 1 - 1/1024.
    if (t >= 1) return ease == Ease::Shake ? 0 : 1;
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
        case Ease::Shake:
            // One full swing that fades after the first quarter: 1 at t = 0.25, -1/3 at 0.75.
            return std::sin(t * kPi * 2) * std::min(1.0f, u * 4 / 3);
    }
    return t;
}

}  // namespace hh
