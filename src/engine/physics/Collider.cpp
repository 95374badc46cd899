/*
 * Keeps the physics index and the body in step with a collider's state. Enabling and disabling add
 * its proxy to the index and take it out. Whenever a solid shape comes or goes, `ReshapeBody`
 * flags a free body's shape as changed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace hh {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    // A disabled collider only stores the flag, which `OnEnable` reads later.
    if (std::exchange(m_IsTrigger, isTrigger) == isTrigger || !IsActiveAndEnabled()) return;
    Retest();
    ReshapeBody();
}

RigidBody* Collider::AttachedBody() const { return Object().GetInParent<RigidBody>(); }

Bounds Collider::WorldBounds() const { return Shape::Of(*this).bounds; }

void Collider::OnEnable() {
    // The proxy outlives disabling and is used again.
    if (!m_Proxy) m_Proxy = std::make_unique<ColliderProxy>(*this);
    PhysicsWorld::Get().index.Add(*m_Proxy);
    // Triggers are no part of the body's solid shape.
    if (!m_IsTrigger) ReshapeBody();
}

void Collider::OnDisable() {
    PhysicsWorld::Get().index.Remove(*m_Proxy);
    if (!m_IsTrigger) ReshapeBody();
}

void Collider::Retest() {
    if (m_Proxy) PhysicsWorld::Get().index.Invalidate(*m_Proxy);
}

void Collider::ReshapeBody() const {
    const RigidBody* body = AttachedBody();
    if (body && body->m_Free) body->m_Free->shapeChanged = true;
}

}  // namespace hh
