#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

/// The pieces that templates in the world are put together from.
namespace hh::content {

/// The world y of the water's surface.
inline constexpr float kWaterLevel = -12;

/// White and lit, for meshes that carry their own colours.
MaterialPtr PaintedMaterial();

/// A child that shows a mesh.
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material = PaintedMaterial(),
                       const Vec3& position = {});

/// A child that emits particles along its forward axis, which `eulerAngles` turns; (-90, 0, 0) is up.
ParticleSystem& AddEffect(SceneObject& parent, std::string name, ParticleSettings settings, const Vec3& position = {},
                          const Vec3& eulerAngles = {});

BoxCollider& AddSolid(SceneObject& object, const Vec3& size, const Vec3& center = {});
BoxCollider& AddTrigger(SceneObject& object, const Vec3& size, const Vec3& center = {});
RigidBody& AddKinematicBody(SceneObject& object);

}  // namespace hh::content
