/*
 * Short builders that add a child or a component to a scene object and return the new component,
 * so that callers can go on setting it up.
 */
#include "content/WorldKit.h"

namespace hh::content {

MaterialPtr PaintedMaterial() { return Material::Shared("Materials/Painted"); }

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                       const Vec3& position) {
    // Returns the renderer, not the child; callers that nest further parts reach the child through
    // `Object()`.
    return parent.AddChild(std::move(name), position).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

ParticleSystem& AddEffect(SceneObject& parent, std::string name, ParticleSettings settings, const Vec3& position,
                          const Vec3& eulerAngles) {
    SceneObject& effect = parent.AddChild(std::move(name), position);
    // The child is turned, not the settings, so one set of settings can be aimed anywhere.
    effect.SetLocalEulerAngles(eulerAngles);
    return effect.Add<ParticleSystem>(std::move(settings));
}

BoxCollider& AddSolid(SceneObject& object, const Vec3& size, const Vec3& center) {
    auto& box = object.Add<BoxCollider>(size);
    box.center = center;
    return box;
}

BoxCollider& AddTrigger(SceneObject& object, const Vec3& size, const Vec3& center) {
    BoxCollider& box = AddSolid(object, size, center);
    box.SetTrigger(true);
    return box;
}

// For objects that code moves: neither forces nor gravity carry them off.
RigidBody& AddKinematicBody(SceneObject& object) {
    auto& body = object.Add<RigidBody>();
    body.SetKinematic(true);
    body.SetGravity(false);
    return body;
}

}  // namespace hh::content
