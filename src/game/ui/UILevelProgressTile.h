/*
 * Declares a tile that shows a level's number or icon with its state, and listens for finished
 * levels while it is enabled.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/flow/RunDetails.h"

namespace hh {

class Image;
class ParticleSystem;
class Text;

class UILevelProgressTile : public Component {
public:
    Ref<Text> MainText;
    Ref<Image> BonusLevelImg;
    Ref<Image> BossLevelImg;
    Ref<SceneObject> CurrentActiveFX;
    Ref<Image> CurrLevelIndicator;
    Ref<Image> BG;
    Ref<ParticleSystem> LevelCompleteFX;
    // For the number of a level that is neither current nor complete; otherwise it is white.
    Color defTextColor = Color::Hex(0x5A5A5A);
    Color completeBGColor = Color::Hex(0x50EE50);

    void Init(const LevelProgressTileDetails& lptd);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCurrent(bool isCurrent);
    void OnLevelFinished(int level);

    // What finished levels are matched against; 0 until `Init`.
    int _level = 0;
};

}  // namespace hh
