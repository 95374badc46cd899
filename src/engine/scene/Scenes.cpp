/*
 * Swaps one scene for another and searches the current one. A scene is a template kept under a
 * "Scenes/" path. Asking for one only notes its name; the swap waits for `LoadPending`, which
 * destroys the old objects before it builds the new ones.
 */
#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/core/AppScoped.h"
#include "engine/scene/SceneGraph.h"

namespace hh::Scenes {
namespace {

struct State {
    std::string active;
    std::optional<std::string> requested;
};

AppScoped<State> g_State;

std::string PathOf(std::string_view name) { return std::string("Scenes/").append(name); }

void CollectTagged(SceneObject& object, std::string_view tag, std::vector<SceneObject*>& found) {
    // An inactive object hides its whole subtree, so a match below it is not found even if it is
    // itself switched on.
    if (!object.IsActiveSelf()) return;
    if (object.HasTag(tag)) found.push_back(&object);
    for (SceneObject* child : object.Children()) CollectTagged(*child, tag, found);
}

}  // namespace

void Register(std::string name, Template build) { Templates::Register(PathOf(name), std::move(build)); }

void LoadAsync(std::string_view name) { g_State->requested = name; }

const std::string& ActiveName() { return g_State->active; }

bool LoadPending() {
    if (!g_State->requested) return false;
    // The request is taken out before anything is built, so a `LoadAsync` made during the build
    // stays for the next call.
    const std::string name = *std::exchange(g_State->requested, std::nullopt);
    SceneGraph::DestroyScene();
    g_State->active = name;
    Guarded([&] {
        Templates::Instantiate(PathOf(name));
        sceneLoaded.Raise(name);
    });
    return true;
}

const std::vector<SceneObject*>& Roots() { return SceneGraph::Roots(); }

int ObjectCount() { return SceneGraph::ObjectCount(); }

std::vector<SceneObject*> FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Roots()) CollectTagged(*root, tag, found);
    return found;
}

}  // namespace hh::Scenes
