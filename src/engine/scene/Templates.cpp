/*
 * Keeps tree-building functions by path and runs them to make objects. Each build works on a
 * dormant root held by a `Draft`, so a builder that throws leaves no half-made tree behind.
 * `Build` releases the finished tree and awakens it, while `Inspect` lets its draft be destroyed.
 */
#include "engine/scene/Templates.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/AppScoped.h"
#include "engine/scene/SceneGraph.h"

namespace hh::Templates {
namespace {

AppScoped<std::map<std::string, Template, std::less<>>> g_Templates;

const Template& Find(std::string_view path) {
    const auto found = g_Templates->find(path);
    if (found == g_Templates->end()) throw FatalError(fmt::format("There is no template \"{}\"", path));
    return found->second;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path becomes the
// name.
std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

/// A tree without hooks that is thrown away unless it is released.
class Draft {
public:
    Draft(std::string name, SceneObject* parent) : m_Root(&SceneGraph::MakeDormant(std::move(name), parent)) {}
    ~Draft() {
        if (m_Root) SceneGraph::DestroyNow(*m_Root);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    SceneObject& Root() const { return *m_Root; }
    // The null left behind is what keeps the destructor from destroying the tree.
    SceneObject& Release() { return *std::exchange(m_Root, nullptr); }

private:
    SceneObject* m_Root;
};

}  // namespace

// Registering a path again replaces its template.
void Register(std::string path, Template build) { g_Templates->insert_or_assign(std::move(path), std::move(build)); }

bool Exists(std::string_view path) { return g_Templates->contains(path); }

SceneObject& Instantiate(std::string_view path, SceneObject* parent, Start start) {
    return Build(LastPart(path), Find(path), parent, start);
}

SceneObject& Build(std::string name, const Template& build, SceneObject* parent, Start start) {
    Draft draft(std::move(name), parent);
    build(draft.Root());
    SceneObject& root = draft.Release();
    // Comes before the awakening, so that the root is already switched off when the hooks get
    // their turn.
    if (start == Start::Inactive) root.SetActive(false);
    // Inside another template, the hooks wait for that one to be finished.
    if (!parent || SceneGraph::IsLive(*parent)) SceneGraph::Awaken(root);
    return root;
}

void Inspect(std::string_view path, const std::function<void(const SceneObject&)>& look) {
    const Draft draft(LastPart(path), nullptr);
    Find(path)(draft.Root());
    look(draft.Root());
}

}  // namespace hh::Templates
