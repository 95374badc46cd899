#include "content/runner/Runner.h"
#include "content/scenes/GameScenes.h"
#include "game/flow/PersistentObject.h"

namespace hh::content {

void BuildMainScene(SceneObject& scene) {
    scene.AddChild("MainSceneLoader").Add<MainSceneLoader>().m_UnloadedObjects = {std::string(kPersistentRootPath)};
    AddCameraRig(scene);
}

}  // namespace hh::content
