/*
 * Fills the template and scene registries and then sets the game going. `StartGame` depends on the
 * order: the `Register...` functions gather pooled templates in one `Library`, the persistent root
 * gets the finished list, the publisher's services start, and the splash scene is asked for last.
 */
#include "content/Content.h"

#include "content/Library.h"
#include "content/boss/BossContent.h"
#include "content/finish/FinishContent.h"
#include "content/publisher/PublisherContent.h"
#include "content/runner/Runner.h"
#include "content/scenery/Scenery.h"
#include "content/scenes/GameScenes.h"
#include "content/screens/Screens.h"
#include "content/shop/ShopContent.h"
#include "content/track/TrackContent.h"
#include "content/ui/SystemScreens.h"
#include "engine/scene/Scenes.h"
#include "game/flow/LevelLoader.h"

namespace hh::content {
namespace {

Library RegisterTemplates() {
    Library library;
    RegisterTrack(library);
    RegisterFinish(library);
    RegisterRunner(library);
    RegisterBoss(library);
    RegisterScenery(library);
    RegisterScreens(library);
    RegisterShop(library);
    RegisterSystemScreens(library);
    // These two take no library, so they add nothing to the pooled list.
    RegisterPublisherScreens();
    RegisterDebuggerScreens();
    return library;
}

void RegisterScenes(const Library& library) {
    // The lambda keeps a copy of the list, because the library is a temporary that is gone once
    // `StartGame` moves on.
    Templates::Register(std::string(kPersistentRootPath),
                        [pooled = library.Pooled()](SceneObject& root) { BuildPersistentRoot(root, pooled); });
    Scenes::Register(std::string(SceneName(GameLevels::SplashScreen)), BuildSplashScene);
    Scenes::Register(std::string(SceneName(GameLevels::MainLevel)), BuildMainScene);
    Scenes::Register(std::string(SceneName(GameLevels::SkinSelector)), BuildSelectorScene);
}

}  // namespace

void StartGame(const PublisherOptions& publisher) {
    RegisterScenes(RegisterTemplates());
    Corvane::Start(publisher);
    Scenes::LoadAsync(SceneName(GameLevels::SplashScreen));
}

}  // namespace hh::content
