#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

class MeshRenderer;
class RigidBody;

/// Makes a free body float, by pushing on the corners of its mesh that are under water. It works while it is enabled,
/// so templates leave it disabled.
class Floater : public Component {
public:
    Ref<MeshRenderer> MR;
    Ref<RigidBody> RB;
    float Level = 0;  // the water's world y
    float Density = 2;
    // Drag in proportion to a corner's travel in one step, and to its square.
    float LowViscosity = 100;
    float HighViscosity = 100;
    /// Above 0, the density is whatever leaves this share of the body under water.
    float ImmersionControl = 0;

    void Activate() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

protected:
    void OnEnable() override { IsBuoyInit = false; }
    void OnPhysicsStep() override;

private:
    using Buoys = std::array<Vec3, 8>;

    Buoys PlaceBuoys() const;

    Buoys m_Buoys;  // in world space, as of the last step
    bool IsBuoyInit = false;
};

}  // namespace hh
