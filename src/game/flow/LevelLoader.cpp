/*
 * Changes scenes and decides when the loading screen may go. A request announces itself, resets
 * the time scale and starts an asynchronous load, either directly or once the loading screen calls
 * back. The scene's arrival then raises the event, runs the caller's callback and starts a routine
 * that waits for registered objects before hiding the screen.
 */
#include "game/flow/LevelLoader.h"

#include "engine/core/Time.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/ui/UILevelLoading.h"

namespace hh {
namespace {

AppScoped<std::vector<Ref<SceneObject>>> loadingObjects;

bool IsLoadingScreenHeld() {
    std::erase(*loadingObjects, nullptr);
    return !loadingObjects->empty();
}

}  // namespace

std::string_view SceneName(GameLevels level) {
    // Indexed by the enum's value, so the names must keep the order of GameLevels; a value past
    // the end throws.
    constexpr std::array<std::string_view, 3> kNames{"SplashScreen", "MainLevel", "SkinSelector"};
    return kNames.at(static_cast<std::size_t>(level));
}

void LevelLoader::Init(Action callBack) {
    levelLoadingScript =
        Templates::Instantiate(kLoadingScreenPath, &Object(), Templates::Start::Inactive).Require<UILevelLoading>();
    Scenes::sceneLoaded.Subscribe(this, &LevelLoader::OnSceneLoaded);
    FinishInit(callBack);
}

void LevelLoader::LoadLevel(GameLevels levelName, bool showLoading, Action callback) {
    const std::string scene(SceneName(levelName));
    m_IsLoading = true;
    onLoadCallback = std::move(callback);
    beforeLevelLoad.Raise(scene);
    prevLevel = Scenes::ActiveName();
    // Slow motion or a pause from the old scene would otherwise carry over into the next.
    Time::SetScale(1);
    StartLoadLevel(scene, showLoading);
}

void LevelLoader::StartLoadLevel(const std::string& scene, bool showLoading) {
    AudioManager::Instance().StopAllAudio();
    if (showLoading) {
        // The name is captured by value because the load may start after this call has returned.
        ShowLevelLoading([scene] { Scenes::LoadAsync(scene); });
    } else {
        Scenes::LoadAsync(scene);
    }
}

void LevelLoader::ShowLevelLoading(Action callback) {
    levelLoadingScript->ShowLoading([callback = std::move(callback)] {
        ObjectPool::Instance().DisablePoolItems();
        if (callback) callback();
    });
}

void LevelLoader::HideLoading() {
    if (levelLoadingScript) levelLoadingScript->HideLoading();
}

void LevelLoader::RegisterLoadingObject(SceneObject& obj) {
    UnregisterLoadingObject(obj);
    loadingObjects->emplace_back(obj);
}

void LevelLoader::UnregisterLoadingObject(SceneObject& obj) { std::erase(*loadingObjects, &obj); }

void LevelLoader::OnSceneLoaded(const std::string& scene) {
    m_IsLoading = false;
    // The routine suspends at once, so listeners and the callback can still register loading
    // objects before its first check.
    StartRoutine(WaitForLoadingObjects());
    afterLevelLoad.Raise(scene);
    // Emptied before it is called, so a callback that requests another load can store its own
    // without losing it.
    if (const Action callback = std::exchange(onLoadCallback, {})) callback();
}

Routine LevelLoader::WaitForLoadingObjects() {
    co_await Wait::EndOfFrame();
    while (IsLoadingScreenHeld()) co_await Wait::Frame();
    // Hiding it now would cut off the fade that the next load is waiting for.
    if (!m_IsLoading) HideLoading();
}

}  // namespace hh
