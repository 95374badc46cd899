/*
 * Assembles the main scene from shared parts, after handing the persistent root's path to the
 * loader component that is added before them.
 */
#include "content/runner/Runner.h"
#include "content/scenery/Scenery.h"
#include "content/scenes/GameScenes.h"
#include "content/track/RoadLooks.h"
#include "game/flow/PersistentObject.h"

namespace hh::content {

void BuildMainScene(SceneObject& scene) {
    scene.AddChild("MainSceneLoader").Add<MainSceneLoader>().m_UnloadedObjects = {std::string(kPersistentRootPath)};
    AddCameraRig(scene);
    AddSurroundings(scene);
    AddRoadSkins(scene);
}

}  // namespace hh::content
