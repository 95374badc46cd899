#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Templates.h"

namespace hh::Scenes {

/// Raised with the scene's name once its objects are created and enabled, before their first frame.
inline Event<const std::string&> sceneLoaded;

void Register(std::string name, Template build);

/// At the start of the next frame, destroys every object that is not kept across scenes and builds the named scene.
void LoadAsync(std::string_view name);
const std::string& ActiveName();
/// Carries out the load that was asked for, if there is one. For the application.
bool LoadPending();

/// The top-level objects, oldest first.
const std::vector<SceneObject*>& Roots();
/// Every live object, active or not.
int ObjectCount();

// The searches below walk every active object: for set-up and tools, not for each frame.

std::vector<SceneObject*> FindWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (!root->IsActiveSelf()) continue;
        const auto inTree = root->GetAllInChildren<T>();
        found.insert(found.end(), inTree.begin(), inTree.end());
    }
    return found;
}

template <class T>
T* Find() {
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace hh::Scenes
