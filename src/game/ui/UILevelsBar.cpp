/*
 * Builds the row of tiles for the current stage and drives the bar behind them. `Init` works out
 * the stage's first level and length, replaces the tiles and sets the fill at once;
 * `OnLevelFinished` later grows the fill with a tween. Tiles and fill both take their place from
 * `FillAt`, which needs `m_LevelCount` to be set first.
 */
#include "game/ui/UILevelsBar.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/StageManager.h"
#include "game/ui/PooledElements.h"
#include "game/ui/UILevelProgressTile.h"

namespace hh {

namespace {

constexpr float kGrowDelay = 1;
constexpr float kGrowSeconds = 2;

}  // namespace

void UILevelsBar::OnEnable() { Listen(GameManager::onLevelFinished, &UILevelsBar::OnLevelFinished); }

void UILevelsBar::Init() {
    const StageManager& stages = StageManager::Instance();
    const int current = GameDataManager::Instance().GetPlayerData().Level;
    m_LevelCount = stages.SubLevelCount();
    // The place within the stage counts from 1: with level 12 current and third in its stage, the
    // stage starts at 10.
    startlevel = current - stages.CurrentSubLevel() + 1;

    // Without this, a repeated `Init` would add a second set of tiles to the first.
    ReturnPooledElements(*LevelsParent);
    for (int i = 0; i < m_LevelCount; ++i) {
        const int level = SaturatingAdd(startlevel, i);
        AddTile(i).Require<UILevelProgressTile>().Init({.levelId = level,
                                                        .isCurrent = level == current,
                                                        .isComplete = level < current,
                                                        .isBonus = stages.IsBonusLevel(i),
                                                        .isBoss = stages.IsBossLevel(i)});
    }
    // A growth tween still running would overwrite the fill set on the next line.
    Tween::CancelAll(FillImg->Object());
    FillImg->fillAmount = FillAt(current - startlevel);
}

SceneObject& UILevelsBar::AddTile(int index) {
    auto& rect = ObjectPool::Instance().Take<UIRect>(GameTags::UI, "UILevelProgressTile");
    KOB_Utilities::SetParentForUIElement(*LevelsParent, rect.Object());
    rect.anchorMin = rect.anchorMax = {FillAt(index), 0.5f};
    return rect.Object();
}

float UILevelsBar::FillAt(int index) const {
    // Five tiles sit at 0, 0.25, 0.5, 0.75 and 1. A single level leaves no gap to divide by, so it
    // counts as full.
    return m_LevelCount > 1 ? Clamp01(static_cast<float>(index) / static_cast<float>(m_LevelCount - 1)) : 1;
}

void UILevelsBar::OnLevelFinished(int level) {
    // With a start of 10 and level 12 finished, the target is index 3, the next tile. After the
    // stage's last level the clamp holds the target at 1.
    Tween::Value(FillImg->Object(), FillImg->fillAmount, FillAt(level - startlevel + 1), kGrowSeconds,
                 [this](float fill) { FillImg->fillAmount = fill; })
        .SetDelay(kGrowDelay);
}

}  // namespace hh
