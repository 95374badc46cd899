#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace hh {

class Collider;

namespace Physics {

/// (0, -30, 0) until it is set.
Vec3 Gravity();
void SetGravity(const Vec3& gravity);

/// Whether colliders on the two layers touch at all. Every pair does until told otherwise.
void SetLayersMeet(Layer a, Layer b, bool meet);

struct Hit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

/// The first solid collider that a moving sphere touches, with every collider where its object is now.
std::optional<Hit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask layers);

/// The enabled colliders, triggers included, whose bounds reached into `area` in the last step.
std::vector<Collider*> Nearby(const Bounds& area);

// For the application.

/// Simulates one step, then delivers its contacts.
void Step(float seconds);
/// Puts free bodies' objects at `fraction` of the way from the last step but one to the last.
void Interpolate(float fraction);

}  // namespace Physics
}  // namespace hh
