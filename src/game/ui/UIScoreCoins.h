#pragma once

#include "game/ui/UICoinsPanel.h"

namespace hh {

/// The coin panel at the end of a run. It stays up, under the game-over or level-complete screen, until the next load.
class UIScoreCoins : public UICoinsPanel {
public:
    UIScoreCoins() : UICoinsPanel("ScoreCoins") {}

    Ref<ParticleSystem> NewHighScoreFX;

    using UICoinsPanel::Init;
    void Init(const ScoreCoinsDetails& coinDetails, bool showRV);

protected:
    void OnEnable() override;
};

}  // namespace hh
