#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Fans a kicked stack out across the tiles. Pieces that all fly and spin alike hold each other in line, and would land
/// as neatly as a spread deck of cards. Their speed along the road is the kick's alone.
class StackScatter : public Component {
public:
    /// The furthest that a piece, left to itself, would drift to either side before it first lands.
    float drift = 0;
    /// The same on a boss level, where the pieces have a target to hit.
    float bossDrift = 0;
    /// The strongest torque impulse that a piece is given, about any axis.
    float spin = 0;

protected:
    void OnEnable() override;

private:
    void Scatter() const;
};

}  // namespace hh
