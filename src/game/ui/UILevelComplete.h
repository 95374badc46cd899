/*
 * Declares the level-complete screen, a pooled component that `Init` fills for each showing.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/flow/RunDetails.h"

namespace hh {

class DelayedUI;
class FreeSkinShopButton;
class LevelCompleteShopButton;
class Text;
class UILevelsBar;

class UILevelComplete : public Component {
public:
    Ref<Text> LevelText;
    Ref<Text> ScoreText;
    Ref<UILevelsBar> m_UILevelBar;
    Ref<LevelCompleteShopButton> m_LevelCompleteShopButton;
    Ref<FreeSkinShopButton> m_FreeSkinView;
    Ref<DelayedUI> m_TapToContinueButton;

    void Init(const LevelFinishDetails& lfd);
    void LoadNextLevel();
    void CloseMenu();

protected:
    void OnEnable() override;

private:
    // Set by the first `CloseMenu` and cleared on enable, so that one showing returns the object
    // to the pool once.
    bool m_IsLeaving = false;
};

}  // namespace hh
