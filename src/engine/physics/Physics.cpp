/*
 * The public physics functions, working on one application-wide `PhysicsWorld`. `Step` lets the
 * simulation move free bodies, adds the index's contacts to the solver's and delivers them all in
 * order of time. `SphereCast` brings the index up to date before asking it, while `Nearby` takes
 * it as it stands.
 */
#include "engine/physics/Physics.h"

#include "engine/core/AppScoped.h"
#include "engine/physics/PhysicsWorld.h"

namespace hh {
namespace {

AppScoped<PhysicsWorld> g_World;

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return *g_World; }

namespace Physics {

Vec3 Gravity() { return g_World->gravity; }

// `BeforeStep` hands gravity only to bodies marked as pushed, so a new value alone would not reach
// one that has settled.
void SetGravity(const Vec3& gravity) {
    g_World->gravity = gravity;
    g_World->simulation.WakeAll();
}

void SetLayersMeet(Layer a, Layer b, bool meet) { g_World->layers.Set(a, b, meet); }

std::optional<Hit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask layers) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    const btSphereShape sphere(radius);
    // Shared by all candidates: it keeps the closest hit so far, and farther ones do not replace
    // it.
    btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(origin), ToBullet(end));
    std::optional<Hit> hit;

    g_World->index.Refresh();
    for (ColliderProxy* proxy :
         g_World->index.Query({glm::min(origin, end) - radius, glm::max(origin, end) + radius})) {
        if (proxy->collider.IsTrigger() || !layers.Contains(proxy->layer)) continue;
        btCollisionObject& object = proxy->Still();
        btCollisionWorld::objectQuerySingle(&sphere, ToBullet(origin, {}), ToBullet(end, {}), &object,
                                            object.getCollisionShape(), object.getWorldTransform(), nearest, 0);
        // Still names an earlier collider, or none, unless this one was hit nearer. The fraction
        // is of the whole path, so 0.25 of 8 units is a distance of 2.
        if (nearest.m_hitCollisionObject != &object) continue;
        hit = {&proxy->collider, FromBullet(nearest.m_hitPointWorld), nearest.m_closestHitFraction * maxDistance};
    }
    return hit;
}

std::vector<Collider*> Nearby(const Bounds& area) {
    std::vector<Collider*> colliders;
    for (const ColliderProxy* proxy : g_World->index.Query(area)) colliders.push_back(&proxy->collider);
    return colliders;
}

void Step(float seconds) {
    std::vector<Contact> contacts;
    g_World->simulation.Step(seconds, g_World->gravity, g_World->index, contacts);
    g_World->index.FindContacts(contacts);
    // Stable, so that at equal times the simulation's contacts stay ahead of the index's.
    std::ranges::stable_sort(contacts, {}, &Contact::when);
    ContactDispatch::Deliver(contacts);
}

void Interpolate(float fraction) { g_World->simulation.Interpolate(fraction); }

}  // namespace Physics
}  // namespace hh
