#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/Contact.h"
#include "engine/scene/EnabledList.h"

namespace hh {

/// What the physics keeps about an enabled collider. Internal to the engine, like the rest of this file.
struct ColliderProxy {
    struct Touch {
        ColliderProxy* other = nullptr;
        bool isTrigger = false;
        bool operator==(const Touch&) const = default;
    };

    explicit ColliderProxy(Collider& owner);

    /// Solid and not part of a body that is frozen or free: something for free bodies to land on.
    bool IsObstacle() const;
    /// Made on first use, and dropped when the collider moves.
    btCollisionObject& Still();

    SceneObject& object;
    Collider& collider;
    const MeshCollider* meshCollider;
    std::uint32_t worldVersion = 0;
    bool needsTest = false;
    int slot = -1;

    std::uint32_t localVersion = 0;
    const Mesh* mesh = nullptr;
    std::uint32_t meshVersion = 0;
    Ref<RigidBody> body;
    Layer layer{};
    Shape shape;
    Vec3 testedCenter;  // where it was when its contacts were last found
    Vec3 motion;        // since then, if it is swept
    std::int64_t testedStep = -1;
    btDbvtVolume volume;  // its own, within the leaf's
    btDbvtNode* leaf = nullptr;
    int tree = 0;  // which the leaf is in
    std::vector<Touch> touching;
    std::unique_ptr<StillObject> still;
};

/// Finds colliders by place, and the contacts that need no solver: those of triggers and of frozen bodies. A collider
/// that stands still costs a step one comparison.
class ColliderIndex {
public:
    /// `beforeStillDropped` is called while the proxy's still object exists.
    ColliderIndex(const LayerTable& layers, std::function<void(ColliderProxy&)> beforeStillDropped)
        : m_Layers(layers), m_BeforeStillDropped(std::move(beforeStillDropped)) {}

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// For a change to the collider or its body that does not move it.
    void Invalidate(ColliderProxy& proxy);

    /// Catches up with the objects' poses. Free bodies' colliders wait for `FindContacts`.
    void Refresh();
    void FindContacts(std::vector<Contact>& contacts);
    /// `Obstacles` gives the solids that are neither frozen nor free, among them all that free bodies land on.
    enum class Scope { Everything, Obstacles };
    /// Valid until the next query.
    const std::vector<ColliderProxy*>& Query(const Bounds& bounds, Scope scope = Scope::Everything);
    /// Gives `found(i, proxy)` what `Query` would find in each area in turn, in the same order, for less.
    void QueryEach(const std::vector<Bounds>& areas, Scope scope,
                   const std::function<void(std::size_t, ColliderProxy&)>& found);

private:
    /// A tree for each kind of collider, so that a sweep walks only those that it can touch: a stack of frozen pieces
    /// never meets itself, and a free piece meets only triggers and frozen bodies.
    enum Kind { kTrigger, kFrozenSolid, kFreeSolid, kOtherSolid, kKinds };
    using Kinds = unsigned;  // a bit for each
    static constexpr Kinds kEvery = (1u << kKinds) - 1;

    static Kind KindOf(const ColliderProxy& proxy);
    void Refresh(ColliderProxy& proxy);
    /// Into the tree that it belongs in now.
    void Place(ColliderProxy& proxy, btDbvtVolume volume, const Vec3& moved);
    void DropStill(ColliderProxy& proxy);
    static Kinds KindsMetBy(const ColliderProxy& proxy);
    static constexpr Kinds KindsIn(Scope scope) { return scope == Scope::Everything ? kEvery : 1u << kOtherSolid; }
    /// Calls `visit(i, nearby)` for each area in turn, where `nearby` holds, in the order of a query, at least what
    /// a query of the area of `kindsOf(i)` would find.
    void SearchEach(const std::vector<Bounds>& areas, const std::function<Kinds(std::size_t)>& kindsOf,
                    const std::function<void(std::size_t, const std::vector<ColliderProxy*>&)>& visit);
    /// Against those of `nearby`, a query's finds around `volume` at least, that meet the proxy's swept `volume`.
    void Test(ColliderProxy& proxy, const btDbvtVolume& volume, const std::vector<ColliderProxy*>& nearby,
              std::vector<Contact>& contacts);
    bool CanTouch(const ColliderProxy& a, const ColliderProxy& b) const;
    const std::vector<ColliderProxy*>& Query(const Bounds& bounds, Kinds kinds);

    const LayerTable& m_Layers;
    std::function<void(ColliderProxy&)> m_BeforeStillDropped;
    EnabledList<ColliderProxy> m_Proxies;
    std::array<btDbvt, kKinds> m_Trees;
    std::array<int, kKinds> m_Added{};  // leaves since each was last built from the top
    btNodeStack m_Stack;
    std::vector<ColliderProxy*> m_Found;
    std::vector<ColliderProxy*> m_ToTest;
    std::vector<Bounds> m_Swept;  // of each to test
    std::vector<ColliderProxy*> m_Nearby;
    std::vector<ColliderProxy::Touch> m_Touches;
    std::int64_t m_Step = 0;
};

}  // namespace hh
