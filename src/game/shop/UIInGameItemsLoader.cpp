/*
 * Fills the catalogue grid with pooled entries, keeps a preview on the chosen character, and runs
 * a compact control that steps through unlocked items. A tab's event sets the kind of item and
 * rebuilds the whole list, while choosing an entry raises a separate event that the preview
 * follows. The compact control holds its own copy of the selected id and reads it again from the
 * save when the character changes or an item's status is checked.
 */
#include "game/shop/UIInGameItemsLoader.h"

#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/SpritesManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "game/shop/KTRWrapper.h"
#include "game/shop/ModelPreview.h"
#include "game/shop/UIInGameItem.h"

namespace hh {

using ItemType = InGameItem::ItemType;

void UIInGameItemsLoader::OnEnable() { Listen(UITab::onTabSelected, &UIInGameItemsLoader::OnTabSelected); }

void UIInGameItemsLoader::Initialize() {
    // The old entries go back first; otherwise each change of tab would add its items behind those
    // already listed.
    Reset();
    LoadItems();
}

void UIInGameItemsLoader::LoadItems() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const std::vector<InGameItem> items =
        itemsType == ItemType::Platform ? catalogue.GetAllPlatformsData() : catalogue.GetAllCharactersData();
    for (const InGameItem& item : items) {
        auto& entry = ObjectPool::Instance().Take<UIInGameItem>(GameTags::UI, "UI_InGameItem");
        KOB_Utilities::SetParentForUIElement(*ContentParent, entry.Object());
        entry.Init(item);
    }
    auto& grid = ContentParent->Require<LayoutGroup>();
    // Rounds up so that a partly filled column counts: 7 items in 2 rows give (7 + 2 - 1) / 2 = 4
    // columns. An empty list gives 0, and rows must be at least 1.
    grid.columns = (static_cast<int>(items.size()) + rows - 1) / rows;
    grid.Arrange();
    Scroller->SetNormalizedPosition(0);
    // The tabs are coloured here as well as by their own event, because OpenSelectorMenu calls
    // OnTabSelected directly and raises no event.
    for (UITab* tab : Object().GetAllInChildren<UITab>()) tab->ShowFor(itemsType);
}

void UIInGameItemsLoader::Reset() {
    // Walks a copy of the child list, as returning an entry to the pool may change the list
    // itself.
    for (SceneObject* entry : std::vector(ContentParent->Children())) ObjectPool::Instance().ReturnItemToPool(entry);
}

void UIInGameItemsLoader::OnTabSelected(ItemType type) {
    itemsType = type;
    Initialize();
}

void UIInGameItemsLoader::CloseMenu() { ObjectPool::Instance().ReturnItemToPool(&Object()); }

void UISelectedCharacterPreview::OnEnable() {
    Listen(UIInGameItem::onItemSelected, [this](const std::string& id, ItemType type) {
        if (type == ItemType::Character) preview->Show(id);
    });
}

void UISelectedCharacterPreview::OnFirstFrame() {
    // The event reports later choices only, so the character selected at the start is shown here.
    preview->Show(Scenes::Find<KTRWrapper>()->GetCurrentlySelectedCharacterName());
}

void UIInGameItemCycler::OnEnable() {
    Listen(CharacterDataManager::onItemStatusChecked, &UIInGameItemCycler::Refresh);
    Listen(GameManager::onCharacterChanged, &UIInGameItemCycler::Refresh);
    Refresh();
}

ItemType UIInGameItemCycler::GetItemType() const { return IsPlatform() ? ItemType::Platform : ItemType::Character; }

void UIInGameItemCycler::Refresh() {
    const GameDataManager& save = GameDataManager::Instance();
    currId = IsPlatform() ? save.GetCurrentSelectedPlatform() : save.GetCurrentSelectedCharacter();
    UpdateUI();
}

void UIInGameItemCycler::UpdateUI() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    UnlockCounter->text =
        IsPlatform()
            ? fmt::format("{}/{}", catalogue.GetUnlockedPlatformCount(), catalogue.GetTotalPlatformsCount())
            : fmt::format("{}/{}", catalogue.GetUnlockedCharactersCount(), catalogue.GetTotalCharactersCount());
    CurrSelectedIcon->sprite = SpritesManager::Instance().GetUIIconFor(currId);
    NewItemIndicator->SetActive(!FirstNewItem(GetItemType()).empty());
}

// An unlocked item that is marked new jumps the queue; otherwise the step goes to the next
// unlocked item after currId.
std::string UIInGameItemCycler::NextId() const {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    // An item is also new once the player has the gems for it, but has to be bought before it is worn.
    if (std::string fresh = FirstNewItem(GetItemType()); catalogue.IsItemUnlocked(fresh)) return fresh;
    if (IsPlatform()) {
        const int next = catalogue.GetNextUnlockedPlatformIndex(catalogue.GetIndexForPlatform(currId));
        // A negative index from the catalogue, such as -1, becomes 0, and the cycle goes on from
        // the first platform.
        return catalogue.GetPlatformIdForIndex(std::max(next, 0));
    }
    const int next = catalogue.GetNextUnlockedCharacterIndex(catalogue.GetIndexForCharacter(currId));
    return catalogue.GetCharacterIdForIndex(std::max(next, 0));
}

void UIInGameItemCycler::CycleThrough() {
    const std::string id = NextId();
    GameDataManager& save = GameDataManager::Instance();
    if (IsPlatform()) {
        // Written before the level loads, so that anything the load reads from the save is already
        // the new choice.
        save.SetCurrentSelectedPlatform(id);
        GameManager::Instance().LoadNextLevelSimple();
    } else {
        GameManager::Instance().ChangePlayerCharacter(id);
    }
    // Without this the item would stay marked new, and NextId would return the same one on every
    // step.
    save.SetGameItemStatus(id, NewItemStatus::Checked);
    Refresh();
}

void UIInGameItemCycler::OpenSelectorMenu() {
    ObjectPool::Instance().Take<UIInGameItemsLoader>(GameTags::UI, "UI_InGameItemsMenu").OnTabSelected(GetItemType());
}

}  // namespace hh
