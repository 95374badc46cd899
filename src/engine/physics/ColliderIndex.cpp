#include "engine/physics/ColliderIndex.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

/// Further than anything travels in a step: a longer move is a jump, and touches nothing on the way.
constexpr float kLongestSweep = 14;
/// How far a moving collider may go before its leaf is placed again, and how many more steps of its last move ahead.
constexpr float kRoom = 0.5f;
constexpr float kStepsAhead = 4;
/// New leaves that a tree takes before it may be built again.
constexpr int kRebuildAfter = 64;
/// The widest, across and along, that the colliders sharing one search may spread.
constexpr float kWidestShare = 8;

constexpr unsigned Bit(int kind) { return 1u << kind; }

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

Bounds SweptBounds(const ColliderProxy& proxy) {
    Bounds bounds = proxy.shape.bounds;
    bounds.Include(proxy.shape.bounds.min - proxy.motion);
    bounds.Include(proxy.shape.bounds.max - proxy.motion);
    return bounds;
}

bool IsFrozen(const RigidBody* body) { return body && body->IsFrozen() && !body->IsKinematic(); }

bool IsFinite(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::isfinite(size.x + size.y + size.z);
}

Contact Entering(const ColliderProxy& a, const ColliderProxy& b, bool isTrigger, float when) {
    const Vec3 point = b.shape.NearestTo(a.shape.center - a.motion * (1 - when));
    return {isTrigger ? Contact::Kind::TriggerEnter : Contact::Kind::CollisionEnter,
            a.collider,
            b.collider,
            when,
            point,
            Normalized(a.shape.center - a.motion - point),
            (a.motion - b.motion) / Time::kPhysicsStep};
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner)
    : object(owner.Object()), collider(owner), meshCollider(dynamic_cast<const MeshCollider*>(&owner)) {}

bool ColliderProxy::IsObstacle() const { return !collider.IsTrigger() && (!body || body->IsKinematic()); }

btCollisionObject& ColliderProxy::Still() {
    if (!still) still = std::make_unique<StillObject>(collider, shape);
    return still->object;
}

void ColliderIndex::Add(ColliderProxy& proxy) {
    proxy.layer = proxy.object.GetLayer();
    proxy.body = nullptr;
    m_Proxies.Add(proxy, proxy.slot);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    m_Proxies.Remove(proxy.slot);
    DropStill(proxy);
    if (proxy.leaf) m_Trees[proxy.tree].remove(std::exchange(proxy.leaf, nullptr));
    for (const auto& touch : proxy.touching)
        std::erase(touch.other->touching, ColliderProxy::Touch{&proxy, touch.isTrigger});
    proxy.touching.clear();
}

void ColliderIndex::Invalidate(ColliderProxy& proxy) {
    DropStill(proxy);
    proxy.needsTest = true;
}

void ColliderIndex::DropStill(ColliderProxy& proxy) {
    if (!proxy.still) return;
    m_BeforeStillDropped(proxy);
    proxy.still.reset();
}

void ColliderIndex::Refresh() {
    m_Proxies.ForEach([this](ColliderProxy& proxy) {
        if (!proxy.body || !proxy.body->IsFree()) Refresh(proxy);
    });
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    const Mesh* mesh = proxy.meshCollider ? proxy.meshCollider->mesh.get() : nullptr;
    const std::uint32_t meshVersion = mesh ? mesh->Version() : 0;
    const bool isNew = !proxy.leaf;
    if (!isNew && proxy.worldVersion == proxy.object.WorldVersion() && proxy.mesh == mesh &&
        proxy.meshVersion == meshVersion) {
        if (proxy.tree != KindOf(proxy)) Place(proxy, proxy.volume, {});
        return;
    }

    const Shape shape = Shape::Of(proxy.collider);
    if (!IsFinite(shape.bounds)) return;  // it would poison the tree
    if (isNew || proxy.localVersion != proxy.object.LocalVersion()) proxy.body = proxy.collider.AttachedBody();
    proxy.worldVersion = proxy.object.WorldVersion();
    proxy.localVersion = proxy.object.LocalVersion();
    proxy.mesh = mesh;
    proxy.meshVersion = meshVersion;
    proxy.shape = shape;
    Invalidate(proxy);

    const Vec3 moved = shape.center - proxy.testedCenter;
    const bool isStep = !isNew && glm::length(moved) <= kLongestSweep;
    proxy.motion = isStep && proxy.body && proxy.body->continuous ? moved : Vec3();
    btDbvtVolume volume = VolumeOf(SweptBounds(proxy));
    if (isNew) proxy.testedCenter = shape.center;
    Place(proxy, volume, isStep ? moved : Vec3());
}

ColliderIndex::Kind ColliderIndex::KindOf(const ColliderProxy& proxy) {
    if (proxy.collider.IsTrigger()) return kTrigger;
    if (IsFrozen(proxy.body)) return kFrozenSolid;
    return proxy.body && proxy.body->IsFree() ? kFreeSolid : kOtherSolid;
}

// The volume is a copy, since it may be the old leaf's own.
void ColliderIndex::Place(ColliderProxy& proxy, btDbvtVolume volume, const Vec3& moved) {
    proxy.volume = volume;
    const Kind kind = KindOf(proxy);
    if (proxy.leaf && proxy.tree == kind) {
        // A leaf that moves is given room, the more the way that it goes, so that it need not be placed again while it
        // stays inside.
        if (proxy.leaf->volume.Contain(volume)) return;
        volume.Expand(btVector3(kRoom, kRoom, kRoom));
        volume.SignedExpand(ToBullet(moved * kStepsAhead));
        return m_Trees[kind].update(proxy.leaf, volume);
    }
    if (proxy.leaf) m_Trees[proxy.tree].remove(proxy.leaf);
    proxy.tree = kind;
    proxy.leaf = m_Trees[kind].insert(volume, &proxy);
    ++m_Added[kind];
}

void ColliderIndex::FindContacts(std::vector<Contact>& contacts) {
    ++m_Step;
    m_ToTest.clear();
    m_Proxies.ForEach([this](ColliderProxy& proxy) {
        Refresh(proxy);
        if (proxy.needsTest && proxy.leaf) m_ToTest.push_back(&proxy);
    });
    // The track is laid in order of distance, which left alone would make the tree a long chain: after many new leaves
    // a tree is built again from the top, and otherwise bettered a little in each step.
    for (int kind = 0; kind < kKinds; ++kind) {
        if (m_Added[kind] > kRebuildAfter && m_Added[kind] * 4 > m_Trees[kind].m_leaves) {
            m_Trees[kind].optimizeTopDown();
            m_Added[kind] = 0;
        } else {
            m_Trees[kind].optimizeIncremental(2);
        }
    }

    m_Swept.clear();
    for (const ColliderProxy* proxy : m_ToTest) m_Swept.push_back(SweptBounds(*proxy));
    SearchEach(
        m_Swept, [this](std::size_t i) { return KindsMetBy(*m_ToTest[i]); },
        [&](std::size_t i, const std::vector<ColliderProxy*>& nearby) {
            Test(*m_ToTest[i], VolumeOf(m_Swept[i]), nearby, contacts);
        });
    for (ColliderProxy* proxy : m_ToTest) {
        // What was only passed through is left again in the next step, even if the collider has stopped by then.
        proxy->needsTest = proxy->motion != Vec3();
        proxy->motion = {};
        proxy->testedCenter = proxy->shape.center;
    }
}

// As `CanTouch` has it: a trigger touches every kind, a frozen solid every kind but its own, and the other solids only
// triggers and frozen solids.
ColliderIndex::Kinds ColliderIndex::KindsMetBy(const ColliderProxy& proxy) {
    return proxy.tree == kTrigger       ? kEvery
           : proxy.tree == kFrozenSolid ? kEvery & ~Bit(kFrozenSolid)
                                        : Bit(kTrigger) | Bit(kFrozenSolid);
}

void ColliderIndex::Test(ColliderProxy& proxy, const btDbvtVolume& volume, const std::vector<ColliderProxy*>& nearby,
                         std::vector<Contact>& contacts) {
    proxy.testedStep = m_Step;
    const auto isSettled = [this](const ColliderProxy& other) { return other.testedStep == m_Step; };

    // Of the finds, those that a query of its own volume would have given, in the same order.
    m_Touches.clear();
    for (ColliderProxy* other : nearby) {
        if (!Intersect(other->volume, volume)) continue;
        if (isSettled(*other) || !CanTouch(proxy, *other)) continue;
        const ColliderProxy::Touch touch{other, proxy.collider.IsTrigger() || other->collider.IsTrigger()};
        // Of a touch that goes on, such as a kicked piece's on a tile, only whether it still overlaps matters.
        const bool isKnown = std::ranges::find(proxy.touching, touch) != proxy.touching.end();
        if (isKnown && SurelyOverlap(proxy.shape, other->shape)) {
            m_Touches.push_back(touch);
            continue;
        }
        const auto when = FirstOverlap(proxy.shape, proxy.motion - other->motion, other->shape);
        if (!when) continue;
        m_Touches.push_back(touch);
        if (isKnown) continue;
        proxy.touching.push_back(touch);
        other->touching.push_back({&proxy, touch.isTrigger});
        contacts.push_back(Entering(proxy, *other, touch.isTrigger, *when));
    }

    std::erase_if(proxy.touching, [&](const ColliderProxy::Touch& touch) {
        if (isSettled(*touch.other) || std::ranges::find(m_Touches, touch) != m_Touches.end()) return false;
        std::erase(touch.other->touching, ColliderProxy::Touch{&proxy, touch.isTrigger});
        if (touch.isTrigger) contacts.push_back({Contact::Kind::TriggerExit, proxy.collider, touch.other->collider, 0});
        return true;
    });
}

bool ColliderIndex::CanTouch(const ColliderProxy& a, const ColliderProxy& b) const {
    if (a.body == b.body || !m_Layers.Meet(a.layer, b.layer)) return false;
    return a.collider.IsTrigger() || b.collider.IsTrigger() || IsFrozen(a.body) != IsFrozen(b.body);
}

void ColliderIndex::QueryEach(const std::vector<Bounds>& areas, Scope scope,
                              const std::function<void(std::size_t, ColliderProxy&)>& found) {
    const Kinds kinds = KindsIn(scope);
    SearchEach(
        areas, [kinds](std::size_t) { return kinds; },
        [&](std::size_t i, const std::vector<ColliderProxy*>& nearby) {
            const btDbvtVolume volume = VolumeOf(areas[i]);
            for (ColliderProxy* proxy : nearby) {
                if (Intersect(proxy->volume, volume)) found(i, *proxy);
            }
        });
}

// Neighbours of the same kinds, such as the pieces of a stack, share one search of the trees, whose finds each then
// sifts for its own: a collider that meets one of them lies in the space around them all.
void ColliderIndex::SearchEach(const std::vector<Bounds>& areas, const std::function<Kinds(std::size_t)>& kindsOf,
                               const std::function<void(std::size_t, const std::vector<ColliderProxy*>&)>& visit) {
    for (std::size_t first = 0; first < areas.size();) {
        const Kinds kinds = kindsOf(first);
        Bounds around = areas[first];
        std::size_t end = first + 1;
        for (; end < areas.size() && kindsOf(end) == kinds; ++end) {
            const Bounds wider{glm::min(around.min, areas[end].min), glm::max(around.max, areas[end].max)};
            const Vec3 size = wider.Size();
            if (size.x > kWidestShare || size.z > kWidestShare) break;
            around = wider;
        }
        m_Nearby = Query(around, kinds);
        for (std::size_t i = first; i < end; ++i) visit(i, m_Nearby);
        first = end;
    }
}

const std::vector<ColliderProxy*>& ColliderIndex::Query(const Bounds& bounds, Scope scope) {
    return Query(bounds, KindsIn(scope));
}

const std::vector<ColliderProxy*>& ColliderIndex::Query(const Bounds& bounds, Kinds kinds) {
    struct Collector : btDbvt::ICollide {
        Collector(std::vector<ColliderProxy*>& into, const btDbvtVolume& volume) : found(into), volume(volume) {}
        using ICollide::Process;
        // A leaf's own volume may be larger than the collider's.
        void Process(const btDbvtNode* leaf) override {
            auto* proxy = static_cast<ColliderProxy*>(leaf->data);
            if (Intersect(proxy->volume, volume)) found.push_back(proxy);
        }
        std::vector<ColliderProxy*>& found;
        const btDbvtVolume& volume;
    };
    m_Found.clear();
    const btDbvtVolume volume = VolumeOf(bounds);
    Collector collector(m_Found, volume);
    for (int kind = 0; kind < kKinds; ++kind) {
        if (kinds & Bit(kind)) m_Trees[kind].collideTVNoStackAlloc(m_Trees[kind].m_root, volume, m_Stack, collector);
    }
    // The tree's order depends on addresses; the order of enabling is the same in every run.
    std::ranges::sort(m_Found, {}, &ColliderProxy::slot);
    return m_Found;
}

}  // namespace hh
