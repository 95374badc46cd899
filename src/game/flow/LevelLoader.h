#pragma once

#include <string>
#include <string_view>

#include "game/base/KOB_JY_Singleton.h"

namespace hh {

class UILevelLoading;

enum class GameLevels { SplashScreen, MainLevel, SkinSelector };

/// The scene's name, which is the value's.
std::string_view SceneName(GameLevels level);

/// Every change of scene goes through here.
class LevelLoader : public KOB_JY_Singleton<LevelLoader>, public IInitCallBack {
public:
    static constexpr std::string_view kLoadingScreenPath = "Prefabs/_UI/UI_LoadingCanvas";

    /// With the name of the scene about to be loaded, and of the one that was.
    static inline Event<const std::string&> beforeLevelLoad;
    static inline Event<const std::string&> afterLevelLoad;

    void Init(Action callBack) override;

    /// With `showLoading`, every pooled object is returned behind the loading screen first. `callback` runs once, after
    /// `afterLevelLoad`.
    void LoadLevel(GameLevels levelName, bool showLoading = true, Action callback = {});
    /// From a request until its scene is there.
    bool IsLoading() const { return m_IsLoading; }
    const std::string& PreviousLevel() const { return prevLevel; }

    void ShowLevelLoading(Action callback);
    void HideLoading();
    /// The loading screen stays up while any object is registered.
    static void RegisterLoadingObject(SceneObject& obj);
    static void UnregisterLoadingObject(SceneObject& obj);

private:
    void StartLoadLevel(const std::string& scene, bool showLoading);
    void OnSceneLoaded(const std::string& scene);
    Routine WaitForLoadingObjects();

    Ref<UILevelLoading> levelLoadingScript;
    std::string prevLevel;
    Action onLoadCallback;
    bool m_IsLoading = false;
};

}  // namespace hh
