#include "content/scenes/GameScenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/flow/UISplashScreen.h"

namespace hh::content {
namespace {

void BuildSplashScreen(SceneObject& screen) {
    screen.Add<Canvas>();
    SceneObject& bar = screen.AddChild("LoadingBar");
    bar.Add<UIRect>();
    screen.Add<UISplashScreen>().LoadingBarSlider = bar.Add<Slider>();
}

}  // namespace

void BuildSplashScene(SceneObject& scene) {
    Templates::Instantiate(kPersistentRootPath, &scene);
    scene.AddChild("FrameRate").Add<FrameRate>();
    BuildSplashScreen(scene.AddChild("SplashScreen"));
}

}  // namespace hh::content
