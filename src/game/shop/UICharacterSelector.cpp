/*
 * Steps through the character catalogue and shows the browsed character on the player in the
 * level. Browsing, buying and redrawing all work on currCharacter, which may be locked, while
 * Refresh writes it to the save only once it is unlocked. Initialize has to come first, as it
 * gives currCharacter its starting value.
 */
#include "game/shop/UICharacterSelector.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "game/runner/CharacterVisual.h"
#include "game/shop/KTRWrapper.h"
#include "game/shop/UIInGameItem.h"
#include "game/ui/UIMainMenu.h"

namespace hh {
namespace {

std::string SelectedCharacter() { return Scenes::Find<KTRWrapper>()->GetCurrentlySelectedCharacterName(); }

}  // namespace

void UICharacterSelector::Initialize() {
    currCharacter = SelectedCharacter();
    Refresh();
}

void UICharacterSelector::Browse(int step) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const std::string id = catalogue.GetCharacterIdForIndex(catalogue.GetIndexForCharacter(currCharacter) + step);
    // An empty id ends the step before the player or currCharacter has changed.
    if (id.empty()) return;
    GameManager& game = GameManager::Instance();
    if (catalogue.IsCharacterUnlocked(id)) {
        game.ChangePlayerCharacter(id);
    } else if (const SceneObject* player = game.LocalPlayer()) {
        player->GetInChildren<CharacterVisual>()->Init(id);
    }
    currCharacter = id;
    Refresh();
}

void UICharacterSelector::Refresh() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const int index = catalogue.GetIndexForCharacter(currCharacter);
    // With five characters, the previous button hides at index 0 and the next button at index 4.
    UIPrevButton->SetActive(index > 0);
    UINextButton->SetActive(index == 0 || index < catalogue.GetTotalCharactersCount() - 1);

    const bool unlocked = catalogue.IsCharacterUnlocked(currCharacter);
    CostObj->SetActive(!unlocked);
    CostText->text = std::to_string(catalogue.GetCharacterData(currCharacter)->Cost());
    // UnlockCharacter relies on this line: the redraw after a purchase also selects the character.
    if (unlocked) GameDataManager::Instance().SetCurrentSelectedCharacter(currCharacter);
}

void UICharacterSelector::UnlockCharacter() {
    if (BuyWithGems(*CharacterDataManager::Instance().GetCharacterData(currCharacter))) Refresh();
}

void UICharacterSelector::CloseMenu() {
    // Uses the selection and not currCharacter, which may be a locked character that was only
    // tried on.
    GameManager::Instance().ChangePlayerCharacter(SelectedCharacter());
    ObjectPool::Instance().ReturnItemToPool(&Object(), UIMainMenu::Open);
}

}  // namespace hh
