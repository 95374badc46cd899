#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace hh {

class Animator;
class RigidBody;

/// One fragment of a wall.
class BrokenWallPart : public Component {
public:
    /// Throws it away from `point`.
    void Break(const Vec3& point, float force);
    /// Freezes it where it is.
    void Stop();
    void ResetToDefaults();

protected:
    void OnCreate() override;

private:
    Ref<RigidBody> m_Rb;
    Vec3 m_StartPos;
    Quat m_StartRotation;
};

/// The fragments that take the place of a wall as it breaks.
class MultiplierBrokenWall : public Component {
public:
    void SetMaterial(const MaterialPtr& material);
    /// From 0, whole, to 1. Nothing shows while this object is hidden.
    void ShowDamage(float damage);
    void Break(const Vec3& point, float force);
    void ResetToDefaults();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<BrokenWallPart>> m_Parts;
    Ref<Animator> m_Animator;
};

}  // namespace hh
