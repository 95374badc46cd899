/*
 * Keeps a single set of managers alive across scenes, clearing later roots at each scene load, and
 * creates the managers where a scene starts without them.
 */
#include "game/flow/PersistentObject.h"

#include "engine/scene/Scenes.h"
#include "game/base/ABTestManager.h"
#include "game/base/Tags.h"

namespace hh {

void PersistentObject::OnCreate() {
    Object().KeepAcrossScenes();
    Scenes::sceneLoaded.Subscribe(this, [](const std::string&) {
        // The oldest comes first, and its managers are the live ones.
        const auto roots = Scenes::FindWithTag(GetTagFor(GameTags::PersistenObject));
        for (std::size_t i = 1; i < roots.size(); ++i) roots[i]->Destroy();
    });
}

// One manager stands for all: finding ABTestManager is taken to mean the whole set exists.
bool MainSceneLoader::IsInitialized() { return Scenes::Find<ABTestManager>() != nullptr; }

void MainSceneLoader::CreateUnLoadedObjects() {
    for (const std::string& path : m_UnloadedObjects) Templates::Instantiate(path);
}

void MainSceneLoader::OnCreate() {
    if (IsInitialized()) {
        Object().Destroy();
    } else {
        CreateUnLoadedObjects();
    }
}

}  // namespace hh
