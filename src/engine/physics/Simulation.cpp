/*
 * Runs one Bullet step over the free bodies and turns the manifolds it leaves into contacts for
 * pairs that have newly met. A step first rebuilds changed bodies and prepares them, then adds the
 * still obstacles within their reach, simulates, lets the bodies take over the result and lastly
 * compares the touching pairs with those of the step before. Still obstacles stay in Bullet's
 * world until `RemoveStill`, so later steps find them there.
 */
#include "engine/physics/Simulation.h"

#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr int kSolverIterations = 6;
constexpr float kSecondsToFallAsleep = 0.5f;
constexpr float kTouchDistance = 0.02f;

// The user pointer of a rigid body is its `FreeBody`; that of a still object is its `ColliderProxy`.
const FreeBody* FreeBodyOf(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<const FreeBody*>(object.getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btCollisionObject& object, int part) {
    const FreeBody* body = FreeBodyOf(object);
    if (!body) return &static_cast<ColliderProxy*>(object.getUserPointer())->collider;
    if (body->colliders.empty()) return nullptr;
    // Bullet's index names the child that was hit. A negative or out-of-range one falls back to
    // the first collider.
    return body->colliders[static_cast<std::size_t>(part >= 0 && part < std::ssize(body->colliders) ? part : 0)];
}

Vec3 VelocityOf(const btCollisionObject& object) {
    const FreeBody* body = FreeBodyOf(object);
    return body ? body->velocityBeforeStep : Vec3();
}

std::uint64_t IdentityOf(const Collider& collider) {
    // The slot fills the high half and the generation the low one, so slot 3 with generation 2
    // gives 0x0000000300000002. Handles that share a slot but differ in generation stay apart.
    return std::uint64_t{collider.GetHandle().slot} << 32 | collider.GetHandle().generation;
}

}  // namespace

struct Simulation::World {
    World() {
        // This is a global of Bullet's, so it holds for the whole process and not just for this
        // world.
        gDeactivationTime = kSecondsToFallAsleep;
        // Spares Bullet from recomputing the bounds of inactive objects in each step.
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getSolverInfo().m_numIterations = kSolverIterations;
    }

    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1024;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }

    // The order of these members matters: the world holds pointers to the four before it, so it
    // must be built last and destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation(const LayerTable& layers) : m_Layers(layers) {}

Simulation::~Simulation() = default;

void Simulation::Remove(FreeBody& body) {
    m_Bodies.Remove(body.slot);
    // A body that was added but has not yet been through `Prepare` has nothing in Bullet to
    // remove.
    if (body.simulated) m_World->dynamics.removeRigidBody(body.simulated.get());
}

void Simulation::RemoveStill(ColliderProxy& proxy) {
    // Without a broadphase handle the object is not in the world, and there may be no world yet
    // either.
    if (!proxy.still->object.getBroadphaseHandle()) return;
    m_World->dynamics.removeCollisionObject(&proxy.still->object);
    // Bodies may have been resting on what has just gone.
    WakeAll();
}

void Simulation::WakeAll() {
    m_Bodies.ForEach([](FreeBody& body) { body.pushed = true; });
}

void Simulation::Step(float seconds, const Vec3& gravity, ColliderIndex& index, std::vector<Contact>& contacts) {
    // This return also covers having no world yet, which the calls below rely on. `m_Touching`
    // stays as it was, so bodies that slept in contact are not reported as meeting again when they
    // wake.
    if (!Prepare(gravity)) return;
    BringInSurroundings(seconds, index);
    // With no substeps allowed, Bullet advances by exactly `seconds` in one step and does no
    // interpolation of its own.
    m_World->dynamics.stepSimulation(seconds, 0);
    m_Bodies.ForEach([](FreeBody& body) { body.AfterStep(); });
    ReportCollisions(contacts);
}

void Simulation::Interpolate(float fraction) {
    m_Bodies.ForEach([fraction](FreeBody& body) { body.Show(fraction); });
}

/// Whether any body is awake.
bool Simulation::Prepare(const Vec3& gravity) {
    bool anyAwake = false;
    m_Bodies.ForEach([&](FreeBody& body) {
        if (!m_World) m_World = std::make_unique<World>();
        if (body.shapeChanged) {
            // Bullet keeps a plain pointer to the body, so the old one has to leave the world
            // before `Build` runs.
            if (body.simulated) m_World->dynamics.removeRigidBody(body.simulated.get());
            body.Build();
            const Layer layer =
                (body.colliders.empty() ? body.owner.Object() : body.colliders.front()->Object()).GetLayer();
            m_World->dynamics.addRigidBody(body.simulated.get(), static_cast<int>(LayerMask{layer}.Bits()),
                                           static_cast<int>(m_Layers.MetBy(layer)));
        }
        // Must come after the rebuild, which gives `simulated` its value, and before the question
        // whether the body is active.
        body.BeforeStep(gravity);
        anyAwake |= body.simulated->isActive();
    });
    return anyAwake;
}

void Simulation::BringInSurroundings(float seconds, ColliderIndex& index) {
    index.Refresh();
    m_Reaches.clear();
    m_Bodies.ForEach([&](const FreeBody& body) {
        if (body.simulated->isActive() && !body.colliders.empty()) m_Reaches.push_back(body.Reach(seconds));
    });
    index.QueryEach(m_Reaches, ColliderIndex::Scope::Obstacles, [&](std::size_t, ColliderProxy& proxy) {
        // The handle shows that an obstacle is already in the world, from an earlier step or
        // through another body's reach in this one. Adding it twice would be an error in Bullet.
        if (!proxy.IsObstacle() || proxy.Still().getBroadphaseHandle()) return;
        // `ColliderOf` reads this pointer back when the contacts are reported.
        proxy.Still().setUserPointer(&proxy);
        m_World->dynamics.addCollisionObject(&proxy.Still(), static_cast<int>(LayerMask{proxy.layer}.Bits()),
                                             static_cast<int>(m_Layers.MetBy(proxy.layer)));
    });
}

void Simulation::ReportCollisions(std::vector<Contact>& contacts) {
    std::vector<Pair> touching;
    for (int i = 0; i < m_World->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_World->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A fast body is stopped by a contact that Bullet foresaw, and so while it is still some way off.
            if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
            Collider* a = ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider* b = ColliderOf(*manifold.getBody1(), point.m_index1);
            if (!a || !b) break;

            // Puts the smaller identity first, so 9 meeting 4 and 4 meeting 9 both give (4, 9).
            const Pair pair = std::minmax({IdentityOf(*a), IdentityOf(*b)});
            touching.push_back(pair);
            const auto known = std::ranges::lower_bound(m_Touching, pair);
            if (known == m_Touching.end() || *known != pair) {
                // Inserting at the lower bound keeps the list sorted for the searches still to
                // come in this loop.
                m_Touching.insert(known, pair);  // the same two may have a second manifold
                contacts.push_back({Contact::Kind::CollisionEnter, a, b, 1, FromBullet(point.getPositionWorldOnB()),
                                    FromBullet(point.m_normalWorldOnB),
                                    VelocityOf(*manifold.getBody0()) - VelocityOf(*manifold.getBody1())});
            }
            // One point that counts is enough for a manifold, so the first such point supplies the
            // contact's position and normal.
            break;
        }
    }
    std::ranges::sort(touching);
    // Pairs that no longer touch drop out here, and so count as new when they next meet. A pair
    // with two manifolds is listed twice, which the binary search does not mind.
    m_Touching = std::move(touching);
}

}  // namespace hh
