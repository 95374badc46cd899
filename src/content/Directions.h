#pragma once

#include <array>

#include "engine/core/Math.h"

namespace hh::content {

// Euler angles that aim an effect.
inline constexpr Vec3 kUpwards{-90, 0, 0};
inline constexpr Vec3 kBackwards{0, 180, 0};

/// The signs of x, for modelling a part on the left and on the right.
inline constexpr std::array kSides{-1.0f, 1.0f};

}  // namespace hh::content
