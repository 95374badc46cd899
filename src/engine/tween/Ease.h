#pragma once

namespace hh {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    /// Swings out to the end value and around the start value, where it comes to rest: a pulse.
    Shake,
};

/// The eased progress for `t` in 0..1.
float Evaluate(Ease ease, float t);

}  // namespace hh
