#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Text;
class UILevelsBar;

/// The screen over the level between runs.
class UIMainMenu : public Component {
public:
    Ref<Text> LevelText;
    Ref<SceneObject> SlideHint;
    Ref<UILevelsBar> m_UILevelBar;
    Ref<SceneObject> m_Upgrades;
    Ref<SceneObject> m_BossLevelTxt;
    Ref<SceneObject> m_FeverRVStartButton;

    /// Takes the menu from the pool and initialises it.
    static void Open();

    void Initialize();
    /// Does nothing while the menu is fading or a boss is making its entrance.
    void PlayGame();
    void OpenSettingsMenu();
    void OpenCharacterSelectMenu();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override { m_CanStart = false; }

private:
    /// Whether the menu is still open to a choice; if so, it no longer is.
    bool Choose();
    void OnPlayerSpawn();
    void OnShopStateChanged(bool open);

    bool m_CanStart = false;
};

}  // namespace hh
