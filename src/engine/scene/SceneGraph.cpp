/*
 * Keeps the tree of scene objects and decides when their components' hooks run. An object is made
 * dormant and linked, then awakened: flags are settled over the whole tree, OnCreate runs for its
 * components, and Sync follows for those whose object became active. Later changes of activity use
 * the same marking. Destruction deactivates a tree, tells its components and deletes it, either at
 * once or from a queue that DestroyPending empties.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/AppScoped.h"
#include "engine/scene/Hooks.h"

namespace hh {
namespace {

struct Graph {
    std::vector<SceneObject*> roots;
    std::vector<Ref<SceneObject>> doomed;
    int objectCount = 0;
};

AppScoped<Graph> g_Graph;

std::vector<Component*> ComponentsOfTree(const SceneObject& root) {
    return root.GetAllInChildren<Component>(SceneObject::Search::All);
}

}  // namespace

SceneObject& SceneGraph::MakeDormant(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    ++g_Graph->objectCount;
    Link(*object, parent);
    return *object;
}

void SceneGraph::Awaken(SceneObject& root) {
    // Must come first, since MarkActivity counts an object that is not live as inactive.
    MarkLive(root);
    std::vector<Component*> activated;
    MarkActivity(root, activated);
    for (Component* component : ComponentsOfTree(root)) Hooks::Create(*component);
    for (Component* component : activated) Hooks::Sync(*component);
}

void SceneGraph::RefreshActivity(SceneObject& object) {
    std::vector<Component*> changed;
    MarkActivity(object, changed);
    for (Component* component : changed) Hooks::Sync(*component);
}

// Every flag is settled before any hook runs, so a hook sees a consistent tree and may change it freely.
void SceneGraph::MarkActivity(SceneObject& object, std::vector<Component*>& changed) {
    const bool active =
        object.m_Live && object.m_ActiveSelf && (!object.m_Parent || object.m_Parent->m_ActiveInHierarchy);
    // The flags below follow from this one, so if it stands there is nothing further down to
    // change.
    if (active == object.m_ActiveInHierarchy) return;
    object.m_ActiveInHierarchy = active;
    // Stops the routines of this object's components, whose epochs include this count.
    if (!active) ++object.m_RoutineEpoch;
    for (const auto& component : object.m_Components) changed.push_back(component.get());
    for (SceneObject* child : object.m_Children) MarkActivity(*child, changed);
}

void SceneGraph::MarkLive(SceneObject& object) {
    object.m_Live = true;
    for (SceneObject* child : object.m_Children) MarkLive(*child);
}

void SceneGraph::Link(SceneObject& object, SceneObject* parent) {
    object.m_Parent = parent;
    // SiblingsOf goes by m_Parent, so the parent is set before this, and Unlink must run while the
    // old one is still in place.
    SiblingsOf(object).push_back(&object);
}

void SceneGraph::Unlink(SceneObject& object) {
    // From the back, where the pool keeps the copy that it hands out next.
    auto& siblings = SiblingsOf(object);
    // The base of a reverse iterator lies one past its element: finding b in a, b, c gives c, and
    // one less is b. The object must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
}

std::vector<SceneObject*>& SceneGraph::SiblingsOf(const SceneObject& object) {
    return object.m_Parent ? object.m_Parent->m_Children : g_Graph->roots;
}

void SceneGraph::DestroyNow(SceneObject& object) {
    object.SetActive(false);
    // A hook may move objects out of the tree, which saves them, or into it, which dooms them.
    std::vector<Component*> told;
    // Repeats until a pass finds the same components as the one before. Those already told are
    // passed over by Hooks::Destroy, so only newcomers hear of it.
    for (auto components = ComponentsOfTree(object); components != told; components = ComponentsOfTree(object)) {
        for (Component* component : components) {
            if (component->Object().IsSelfOrDescendantOf(object)) Hooks::Destroy(*component);
        }
        told = std::move(components);
    }
    Unlink(object);
    Delete(object);
}

void SceneGraph::Delete(SceneObject& object) {
    // The children are not unlinked one by one, which would alter the list being walked.
    for (SceneObject* child : object.m_Children) Delete(*child);
    --g_Graph->objectCount;
    delete &object;
}

void SceneGraph::DestroyLater(SceneObject& object) { g_Graph->doomed.emplace_back(object); }

void SceneGraph::DestroyPending() {
    while (!g_Graph->doomed.empty()) {
        // The queue is taken whole, so objects doomed by hooks land in a new one for the next
        // round.
        for (const auto& object : std::exchange(g_Graph->doomed, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void SceneGraph::DestroyScene() {
    // Destroying is put off here because DestroyNow would remove entries from the list being
    // walked.
    for (SceneObject* root : Roots()) {
        if (!root->m_Persistent) DestroyLater(*root);
    }
    DestroyPending();
}

void SceneGraph::DestroyAll() {
    DestroyScene();
    // The latest first: the managers are the oldest, and the others may still call them.
    while (!Roots().empty()) DestroyNow(*Roots().back());
}

const std::vector<SceneObject*>& SceneGraph::Roots() { return g_Graph->roots; }

int SceneGraph::ObjectCount() { return g_Graph->objectCount; }

}  // namespace hh
