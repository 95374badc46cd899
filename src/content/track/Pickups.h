#pragma once

namespace hh::content {

/// Letters are modelled small, for a parent of this scale: their bobbing and their flight are in its units.
inline constexpr float kLetterScale = 6;

}  // namespace hh::content
