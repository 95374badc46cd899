#pragma once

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
    bool isFreeSolid = false;  // which tree the leaf is in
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
    /// Solids of free bodies, such as kicked pieces, lie in heaps that most queries have no use for.
    enum class Scope { Everything, WithoutFreeSolids };
    /// Valid until the next query.
    const std::vector<ColliderProxy*>& Query(const Bounds& bounds, Scope scope = Scope::Everything);

private:
    void Refresh(ColliderProxy& proxy);
    /// Into the tree that it belongs in now.
    void Place(ColliderProxy& proxy, btDbvtVolume volume);
    btDbvt& TreeOf(bool isFreeSolid) { return isFreeSolid ? m_FreeSolids : m_Tree; }
    void DropStill(ColliderProxy& proxy);
    void Test(ColliderProxy& proxy, std::vector<Contact>& contacts);
    bool CanTouch(const ColliderProxy& a, const ColliderProxy& b) const;

    const LayerTable& m_Layers;
    std::function<void(ColliderProxy&)> m_BeforeStillDropped;
    EnabledList<ColliderProxy> m_Proxies;
    btDbvt m_Tree;
    btDbvt m_FreeSolids;
    int m_AddedToTree = 0;  // leaves since it was last built from the top
    int m_AddedToFreeSolids = 0;
    btNodeStack m_Stack;
    std::vector<ColliderProxy*> m_Found;
    std::vector<ColliderProxy*> m_ToTest;
    std::vector<ColliderProxy::Touch> m_Touches;
    std::int64_t m_Step = 0;
};

}  // namespace hh
