#pragma once

#include "engine/scene/Templates.h"

namespace hh {

/// Owns the scene objects: makes, links, wakes and destroys them. Internal to the engine.
class SceneGraph {
public:
    /// An object that no hook runs on until `Awaken`.
    static SceneObject& MakeDormant(std::string name, SceneObject* parent);
    /// Runs `OnCreate` through the finished tree, then `OnEnable` where it is active.
    static void Awaken(SceneObject& root);
    static bool IsLive(const SceneObject& object) { return object.m_Live; }
    /// Works out anew what is active at and below `object`, and runs the hooks that follow from that.
    static void RefreshActivity(SceneObject& object);

    static void Link(SceneObject& object, SceneObject* parent);
    static void Unlink(SceneObject& object);
    /// The list that holds `object`: its parent's children, or the top-level objects.
    static std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);

    static void DestroyNow(SceneObject& object);
    static void DestroyLater(SceneObject& object);
    static void DestroyPending();
    /// Everything but what is kept across scenes.
    static void DestroyScene();
    static void DestroyAll();

    static const std::vector<SceneObject*>& Roots();
    static int ObjectCount();

private:
    static void MarkActivity(SceneObject& object, std::vector<Component*>& changed);
    static void MarkLive(SceneObject& object);
    static void Delete(SceneObject& object);
};

}  // namespace hh
