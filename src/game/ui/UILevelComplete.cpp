/*
 * Runs the screen that follows a finished level. `Init` moves the game to its success state and
 * fills in the texts, the level bar and the shop offers; the player then leaves through
 * `LoadNextLevel` or `CloseMenu`. Both ways out share `m_IsLeaving`, which `OnEnable` clears
 * because a pooled object can be shown again.
 */
#include "game/ui/UILevelComplete.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/flow/FSMManager.h"
#include "game/flow/GameManager.h"
#include "game/shop/KTRWrapper.h"
#include "game/shop/ShopButton.h"
#include "game/ui/DelayedUI.h"
#include "game/ui/UILevelsBar.h"
#include "packages/localization/Localization.h"

namespace hh {
namespace {

/// How long the way on is held back, so that an offer of a skin is seen.
constexpr float kOfferSeconds = 1.5f;

}  // namespace

void UILevelComplete::OnEnable() {
    m_IsLeaving = false;
    Listen(KTRWrapper::onShopStateChanged, &UILevelComplete::CloseMenu);
}

void UILevelComplete::Init(const LevelFinishDetails& lfd) {
    FSMManager::Instance().ChangeGameState(EGameState::SUCCESS);
    m_UILevelBar->Init();
    LevelText->text = Translate("level_complete", lfd.levelNo);
    // A score of 120 against a best of 100 leaves the line empty, while 100 against 100 still
    // shows it.
    ScoreText->text =
        lfd.currScore <= lfd.bestScore ? fmt::format("{} - {}", Translate("best_score"), lfd.bestScore) : "";
    // Both offers are asked before the `||` below, so a visible shop offer cannot skip the free
    // skin's check.
    const bool offersShop = m_LevelCompleteShopButton->CheckVisibility();
    const bool offersFreeSkin = m_FreeSkinView->CheckVisibility();
    m_TapToContinueButton->Show(offersShop || offersFreeSkin ? kOfferSeconds : 0);
}

void UILevelComplete::LoadNextLevel() {
    if (m_IsLeaving) return;
    GameManager::Instance().LoadNextLevel(true);
    CloseMenu();
}

void UILevelComplete::CloseMenu() {
    if (!std::exchange(m_IsLeaving, true)) ObjectPool::Instance().ReturnItemToPool(&Object());
}

}  // namespace hh
