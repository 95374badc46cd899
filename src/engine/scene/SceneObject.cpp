/*
 * Implements a node of the scene tree: its place, its pose and its components. The pose is stored
 * relative to the parent, while the world matrix and rotation are worked out on demand and cached
 * behind a flag that the setters spread to the descendants. Changes of activity, parentage and
 * lifetime go through SceneGraph, which runs the hooks that follow from them.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include "engine/core/TypeName.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/SceneGraph.h"

namespace hh {
namespace {

/// Each component of `a` over that of `b`; `fallback`'s where `b` has none to divide by.
Vec3 Divide(const Vec3& a, const Vec3& b, const Vec3& fallback) {
    return {b.x != 0 ? a.x / b.x : fallback.x, b.y != 0 ? a.y / b.y : fallback.y, b.z != 0 ? a.z / b.z : fallback.z};
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& object = SceneGraph::MakeDormant(std::move(name), nullptr);
    SceneGraph::Awaken(object);
    return object;
}

SceneObject& SceneObject::AddChild(std::string name, const Vec3& localPosition) {
    SceneObject& child = SceneGraph::MakeDormant(std::move(name), this);
    // Set before awakening, so that hooks already see it. Under a dormant parent the child stays
    // dormant until the parent's tree is awakened.
    child.m_LocalPosition = localPosition;
    if (m_Live) SceneGraph::Awaken(child);
    return child;
}

void SceneObject::Destroy() { SceneGraph::DestroyLater(*this); }

void SceneObject::KeepAcrossScenes() {
    // Comes first, since SetParent overwrites m_Persistent with the flag of the old root.
    SetParent(nullptr);
    m_Persistent = true;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) SceneGraph::RefreshActivity(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_Parent) return;
    // A cycle would make every walk up the parents endless.
    if (parent && parent->IsSelfOrDescendantOf(*this)) {
        throw std::logic_error(fmt::format("{} cannot become its own descendant", m_Name));
    }
    const SceneObject* root = this;
    while (root->m_Parent) root = root->m_Parent;
    // DestroyScene looks at the flags of top-level objects only, so an object that leaves a kept
    // tree must carry the flag along.
    m_Persistent = root->m_Persistent;

    if (keep == Keep::WorldPose) {
        // The world pose has to be read while the old parent is still linked.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        m_LocalPosition = parent ? parent->InverseTransformPoint(position) : position;
        m_LocalRotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
        // A world scale of 6 under a parent of 2 becomes 3; on an axis where the parent has 0, the
        // local scale stays.
        m_LocalScale = parent ? Divide(WorldScale(), parent->WorldScale(), m_LocalScale) : WorldScale();
    }
    SceneGraph::Unlink(*this);
    SceneGraph::Link(*this, parent);
    ++m_LocalVersion;
    MarkWorldStale();
    // The new parent may differ from the old one in activity, so hooks may run here, after the
    // pose is settled.
    SceneGraph::RefreshActivity(*this);
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SceneGraph::SiblingsOf(*this);
    std::erase(siblings, this);
    // The limit is the length without this object: among four siblings, index 9 becomes 3, the
    // last place, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // Depth first: a match below the first child wins over the second child itself.
    for (SceneObject* child : m_Children) {
        if (child->m_Name == name) return child;
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsSelfOrDescendantOf(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsSelfOrDescendantOf(ancestor));
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (position == m_LocalPosition) return;
    m_LocalPosition = position;
    ++m_LocalVersion;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (rotation == m_LocalRotation) return;
    m_LocalRotation = glm::normalize(rotation);
    ++m_LocalVersion;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (scale == m_LocalScale) return;
    m_LocalScale = scale;
    MarkWorldStale();
}

Quat SceneObject::Rotation() const {
    if (m_WorldStale) RefreshWorld();
    return m_WorldRotation;
}

// Multiplies axis by axis up to the root, leaving rotations out of account.
Vec3 SceneObject::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale; }

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate undoes a rotation only at unit length, which SetLocalRotation keeps up by
    // normalizing.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

// Step by step rather than by inverting the matrix, which a scale of zero would turn into not-a-number.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in the reverse of the order in which RefreshWorld
    // applies them. Unrotated at 10 with scale 2, a point at 14 gives 2; an axis with scale 0
    // gives 0.
    return Divide(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale, {});
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    // Needed before the hooks, as Object() dereferences it.
    attached.m_Object = this;
    if (m_Live) {
        Hooks::Create(attached);
        Hooks::Sync(attached);
    }
    return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", m_Name, TypeName(type)));
}

void SceneObject::MarkWorldStale() {
    // Below a stale object everything is stale already, so the walk can end here.
    if (std::exchange(m_WorldStale, true)) return;
    for (SceneObject* child : m_Children) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
    // The columns are the rotated axes, each stretched by its scale, and then the position, so
    // scale acts first and translation last.
    m_WorldMatrix = Mat4(Vec4(axes[0] * m_LocalScale.x, 0), Vec4(axes[1] * m_LocalScale.y, 0),
                         Vec4(axes[2] * m_LocalScale.z, 0), Vec4(m_LocalPosition, 1));
    m_WorldRotation = m_LocalRotation;
    if (m_Parent) {
        m_WorldMatrix = m_Parent->WorldMatrix() * m_WorldMatrix;
        // Reads the parent's field directly, counting on the WorldMatrix call before it to have
        // refreshed the parent.
        m_WorldRotation = m_Parent->m_WorldRotation * m_WorldRotation;
    }
    m_WorldStale = false;
    ++m_WorldVersion;
}

}  // namespace hh
