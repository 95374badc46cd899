/*
 * Draws one level's tile and changes it as levels end. `Init` paints the resting state from the
 * details it is given; later `OnLevelFinished` compares the finished level with `_level` and
 * schedules either this tile's completion or its turn as the current one. Those delayed steps
 * belong to the object.
 */
#include "game/ui/UILevelProgressTile.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/flow/GameManager.h"

namespace hh {

namespace {

constexpr float kCurrentScale = 1.35f;
constexpr float kCompleteDelay = 1;
constexpr float kNextLevelDelay = 3;

}  // namespace

void UILevelProgressTile::OnEnable() { Listen(GameManager::onLevelFinished, &UILevelProgressTile::OnLevelFinished); }

// Tiles are pooled, and a step left pending could recolour one that by then stands for another
// level.
void UILevelProgressTile::OnDisable() { Tween::CancelAll(Object()); }

void UILevelProgressTile::Init(const LevelProgressTileDetails& lptd) {
    _level = lptd.levelId;
    MainText->text = std::to_string(_level);
    MainText->color = lptd.isCurrent || lptd.isComplete ? kWhite : defTextColor;
    BG->color = lptd.isComplete ? completeBGColor : kWhite;
    SetCurrent(lptd.isCurrent);
    MainText->SetEnabled(!lptd.isBoss && !lptd.isBonus);
    BossLevelImg->SetEnabled(lptd.isBoss);
    BonusLevelImg->SetEnabled(lptd.isBonus);
}

void UILevelProgressTile::SetCurrent(bool isCurrent) {
    CurrLevelIndicator->SetEnabled(isCurrent);
    CurrentActiveFX->SetActive(isCurrent);
    Object().SetLocalScale(Vec3(isCurrent ? kCurrentScale : 1));
}

void UILevelProgressTile::OnLevelFinished(int level) {
    // When level 4 ends, tile 4 turns complete after 1 second and tile 5 becomes current after 3,
    // so the highlight leaves one before it reaches the other.
    if (_level == level) {
        Tween::After(Object(), kCompleteDelay, [this] {
            SetCurrent(false);
            BG->color = completeBGColor;
            LevelCompleteFX->Play();
        });
    } else if (_level - 1 == level) {
        Tween::After(Object(), kNextLevelDelay, [this] {
            SetCurrent(true);
            MainText->color = kWhite;
        });
    }
}

}  // namespace hh
