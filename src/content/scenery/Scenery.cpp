#include "content/scenery/Scenery.h"

#include "content/scenery/SceneryKit.h"
#include "engine/render/Light.h"
#include "game/base/ABTestManager.h"
#include "game/feedback/ShadowChecker.h"
#include "game/scenery/LightHelper.h"

namespace hh::content {
namespace {

/// From behind the character's left shoulder, so that the camera on the right sees the shadows and a shaded side.
void AddSun(SceneObject& scene) {
    SceneObject& sun = scene.AddChild("Sun");
    sun.SetLocalEulerAngles({54, 38, 0});
    auto& light = sun.Add<Light>();
    light.ambient = {0.68f, 0.7f, 0.78f};
    light.shadowDistance = 54;
    sun.Add<LightHelper>();
    sun.Add<ShadowChecker>();
}

void AddHaze(SceneObject& scene) {
    auto& fog = scene.AddChild("Haze").Add<Fog>();
    fog.material = Material::Shared("Materials/Fog");
    fog.start = 110;
    // Nothing is drawn beyond the haze, and ground strips double the draw calls that a length of road takes.
    fog.end = ABTestManager::Instance().FigurativeEnvironment ? 310 : 500;
    fog.top = -5;
    fog.depth = fog.top - scenery::kSeaLevel;
}

}  // namespace

void RegisterScenery(Library& library) {
    scenery::RegisterClouds(library);
    scenery::RegisterRoadsideArt(library);
    scenery::RegisterGroundStrips(library);
}

void AddSurroundings(SceneObject& scene) {
    Camera& camera = *Ref<Camera>(scene.GetInChildren<Camera>());
    AddSun(scene);
    AddHaze(scene);
    scenery::AddSky(scene, camera);
    scenery::AddSea(scene, camera);
    // There the sea switches itself off, and the towers need something to stand on.
    if (ABTestManager::Instance().CityScapes) scenery::AddCityFloor(scene, camera);
}

}  // namespace hh::content
