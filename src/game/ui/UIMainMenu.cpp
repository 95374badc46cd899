/*
 * Runs the menu between runs and lets one showing lead to one choice. `OnEnable` sets `m_CanStart`
 * and subscribes to the events that can start a run or close the menu; `Initialize` enters the
 * menu state and fills the screen. Play, settings and character selection all go through `Choose`,
 * which uses up the flag, while `Close` clears it and returns the object to the pool.
 */
#include "game/ui/UIMainMenu.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/flow/FSMManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/IncrementalManager.h"
#include "game/shop/ShopButton.h"
#include "game/shop/UIInGameItemsLoader.h"
#include "game/ui/UILevelsBar.h"
#include "game/ui/UIPickupWordProcessor.h"
#include "game/ui/UIRVButton.h"
#include "game/ui/UISettingsMenu.h"
#include "publisher/Corvane.h"

namespace hh {

void UIMainMenu::Open() { ObjectPool::Instance().Take<UIMainMenu>(GameTags::UI, "UI_MainMenu").Initialize(); }

void UIMainMenu::OnEnable() {
    m_CanStart = true;
    Listen(IncrementalManager::EventOnOfflineEarnings, &UIMainMenu::Close);
    Listen(GameManager::EventOnPlayerSpawn, &UIMainMenu::OnPlayerSpawn);
    Listen(ShopButton::EventOnShopStateChanged, &UIMainMenu::OnShopStateChanged);
    Listen(UIFeverRVStart::EventOnFeverRVStart, &UIMainMenu::PlayGame);
}

void UIMainMenu::Initialize() {
    FSMManager::Instance().ChangeGameState(EGameState::MENU);
    LevelText->text = GameManager::Instance().GetLevelText();

    Corvane::ShowBanner(this, [](float height) { Log::Info("Banner ads show: {}", height); });
    Corvane::ShowGDPRBanner();
    Corvane::OnGameInteractable();

    SlideHint->SetActive(true);
    m_Upgrades->SetActive(!CurrentGame->isBossLevel);
    m_BossLevelTxt->SetActive(CurrentGame->isBossLevel);
    m_UILevelBar->Init();
    // A word reward that is still to be collected brings up the objectives at once; `Close` takes
    // them down again.
    if (UIPickupWordProcessor::IsRewardWaiting()) GameManager::Instance().OpenObjectivesMenu();
}

// Reads and clears the flag in one step, so of two quick taps the first gets true and the second
// false.
bool UIMainMenu::Choose() { return std::exchange(m_CanStart, false); }

void UIMainMenu::PlayGame() {
    GameManager& game = GameManager::Instance();
    // `Choose` has to come last, because it uses up the flag. Asked first, a tap refused for the
    // fade or the boss would leave the menu deaf to later ones.
    if (Object().Require<CanvasGroup>().alpha != 1 || game.IsBossEntering() || !Choose()) return;
    FSMManager::Instance().ChangeGameState(EGameState::GAME);
    game.StartGame();
    Close();
}

void UIMainMenu::OpenSettingsMenu() {
    if (!Choose()) return;
    ObjectPool::Instance().ReturnItemToPool(
        &Object(), [] { ObjectPool::Instance().Take<UISettingsMenu>(GameTags::UI, "UI_SettingsMenu").Initialize(); });
}

void UIMainMenu::OpenCharacterSelectMenu() {
    if (!Choose()) return;
    // The callback captures nothing of this menu, so it does not matter whether the menu is still
    // there once the level has loaded.
    LevelLoader::Instance().LoadLevel(GameLevels::SkinSelector, true, [] {
        ObjectPool::Instance().Take<IInitialize>(GameTags::UI, "UI_CharacterSelector").Initialize();
    });
}

void UIMainMenu::Close() {
    // `Close` is also reached without a choice, as when offline earnings arrive or a shop opens,
    // and no button may act after that.
    m_CanStart = false;
    GameManager::Instance().CloseObjectivesMenu();
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

void UIMainMenu::OnPlayerSpawn() {
    // `Initialize` leaves this button alone; its state is settled at each player spawn.
    m_FeverRVStartButton->SetActive(Corvane::IsRewardedVideoAvailable() && !ABTestManager::Instance().BossLevel &&
                                    !CurrentGame->isBonusLevel);
}

void UIMainMenu::OnShopStateChanged(bool open) {
    if (open && FSMManager::Instance().CurrentGameState() == EGameState::MENU) Close();
}

}  // namespace hh
