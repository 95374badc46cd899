#pragma once

#include "engine/core/Math.h"

namespace hh {

enum class ScreenEdge { Top, Left, Right, Bottom };

/// Where something that rests at the anchored position `rest` waits beyond an edge. The distances are fixed, so it is
/// out of sight only if it is anchored to that edge.
Vec3 OffScreenPosition(const Vec3& rest, ScreenEdge edge);

}  // namespace hh
