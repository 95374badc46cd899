/*
 * Pushes a free body upwards at the submerged corners of its mesh box in each physics step. The
 * lift comes from the share of the world bounds below the water level, and a drag taken from each
 * corner's travel since the last step works against the motion.
 */
#include "game/runner/Floater.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hh {

Floater::Buoys Floater::PlaceBuoys() const {
    const Bounds& box = MR->mesh->LocalBounds();
    Buoys buoys;
    for (std::size_t i = 0; i < buoys.size(); ++i) {
        // The bits of i pick the sides: i = 5 takes max x, min y and max z.
        const Vec3 corner = glm::mix(box.min, box.max, Vec3(i & 1, i >> 1 & 1, i >> 2 & 1));
        buoys[i] = MR->Object().TransformPoint(corner);
    }
    return buoys;
}

void Floater::OnPhysicsStep() {
    if (!MR || !MR->mesh || !RB || RB->IsKinematic()) return;
    const Buoys buoys = PlaceBuoys();
    // The first step after enabling has no earlier corners, so it sees no travel and no drag.
    const Buoys previous = std::exchange(IsBuoyInit, true) ? m_Buoys : buoys;
    m_Buoys = buoys;

    const Bounds bounds = MR->WorldBounds();
    const Vec3 size = bounds.Size();
    const float volume = size.x * size.y * size.z;
    if (volume <= 0) return;
    const float displacedMass = Density * volume * Clamp01((Level - bounds.min.y) / size.y);
    if (ImmersionControl > 0) Density = RB->mass / (volume * ImmersionControl);

    float totalDepth = 0;
    for (const Vec3& buoy : buoys) totalDepth += std::max(0.0f, Level - buoy.y);
    for (std::size_t i = 0; i < buoys.size(); ++i) {
        const float depth = Level - buoys[i].y;
        // Past this check totalDepth is above 0, so the division is defined. Corners 1 and 3 deep
        // carry a quarter and three quarters of the lift.
        if (depth <= 0) continue;
        const Vec3 travel = buoys[i] - previous[i];
        const Vec3 drag = LowViscosity * travel + HighViscosity * travel * glm::abs(travel);
        RB->AddForceAtPosition(depth / totalDepth * displacedMass * (kUp * -Physics::Gravity().y - drag), buoys[i]);
    }
}

}  // namespace hh
