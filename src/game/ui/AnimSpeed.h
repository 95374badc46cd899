#pragma once

namespace hh {

/// The element animators' pace. The values are used as seconds: a slide or fade lasts half, a scale effect a quarter.
enum class AnimSpeed { Normal = 2, Slow = 4, Fast = 1 };

constexpr float ToSeconds(AnimSpeed speed) { return static_cast<float>(speed); }

}  // namespace hh
