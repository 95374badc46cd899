#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Layer.h"

namespace hh {

/// A named node of the scene with a pose, children and components. The scene owns it; hold a `Ref` to it.
class SceneObject final : public Owner {
public:
    /// An empty, active object at the top of the current scene. See `Templates` for making whole trees.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name, const Vec3& localPosition = {});
    /// Takes effect, for the whole subtree, at the end of the frame.
    void Destroy();
    /// Moves the object to the top of the hierarchy, where it outlives scene loads. So does whatever is detached from
    /// it.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    void SetTag(std::string_view tag) { m_Tag = tag; }
    Layer GetLayer() const { return m_Layer; }
    /// Colliders read it as they are enabled. Children do not inherit it.
    void SetLayer(Layer layer) { m_Layer = layer; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Runs the subtree's `OnEnable` or `OnDisable` hooks before it returns.
    void SetActive(bool active);

    SceneObject* Parent() const { return m_Parent; }
    /// Copy the list before walking it if the loop may re-parent or return a child.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    enum class Keep { WorldPose, LocalPose };
    /// Becomes the last child, or with null a top-level object.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, active or not.
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsSelfOrDescendantOf(const SceneObject& ancestor) const;

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a rotated object sits under an unevenly scaled one.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& WorldMatrix() const {
        if (m_WorldStale) RefreshWorld();
        return m_WorldMatrix;
    }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// Differs from its last reading if the world pose may have changed since, for whoever caches something from it.
    std::uint32_t WorldVersion() const {
        if (m_WorldStale) RefreshWorld();
        return m_WorldVersion;
    }
    /// Likewise, but only for changes to this object's own position, rotation or parent.
    std::uint32_t LocalVersion() const { return m_LocalVersion; }

    /// In a template the hooks wait for the finished tree; on a live object `OnCreate` and `OnEnable` run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface; null if there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* match = ComponentCast<T>(component.get())) return match;
        }
        return nullptr;
    }
    /// The same for a component that must be there: throws if it is not.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        if (T* component = Get<T>()) return component;
        return m_Parent ? m_Parent->GetInParent<T>() : nullptr;
    }

    /// `Active` leaves out descendants that are switched off, with all below them. The object itself always counts.
    enum class Search { Active, All };
    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        const auto found = GetAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Routines;
    friend class SceneGraph;

    explicit SceneObject(std::string name) : m_Name(std::move(name)) {}
    ~SceneObject() override = default;

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : m_Components) {
            if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : m_Children) {
            if (child->m_ActiveSelf || search == Search::All) child->Collect(found, search);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void MarkWorldStale();
    void RefreshWorld() const;

    mutable Mat4 m_WorldMatrix;
    mutable Quat m_WorldRotation;
    mutable std::uint32_t m_WorldVersion = 0;
    mutable bool m_WorldStale = true;  // if set, it is set on every descendant too
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Live = false;  // false while a template is still building the tree
    bool m_Persistent = false;
    Layer m_Layer{};
    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    std::uint32_t m_LocalVersion = 0;
    std::uint32_t m_RoutineEpoch = 0;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
};

}  // namespace hh
