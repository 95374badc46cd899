/*
 * Draws one catalogue entry with its price or requirement, and handles choosing and buying it.
 * Select writes the choice to the save and then raises onItemSelected; enabled entries and tabs
 * redraw on that event, so the entry chosen before loses its mark. Items priced in gems are
 * unlocked through BuyWithGems, the others by Refresh once the player's progress reaches the cost.
 * Init has to supply the item before Select or Buy is called.
 */
#include "game/shop/UIInGameItem.h"

#include <fmt/core.h>

#include "engine/ui/Graphic.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SpritesManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/ui/UISystem.h"

namespace hh {
namespace {

using CostType = InGameItem::CostType;
using ItemType = InGameItem::ItemType;

constexpr Color kSelectedTick{0, 1, 0, 1};
constexpr Color kIdleTick{0.5f, 0.5f, 0.5f, 1};

// The progress is in the same unit as the item's cost, so that the two can be divided.
struct Requirement {
    std::string text;
    int progress = 0;
};

/// For an item that gems cannot buy.
Requirement RequirementOf(const InGameItem& item) {
    const GameStatistics& stats = GameStatistics::Instance();
    if (item.GetCostType() == CostType::Words) {
        return {fmt::format("Collect {} Words", item.Cost()), stats.GetStatValue(GameStatistics::WORDS_COLLECTED)};
    }
    if (item.GetCostType() == CostType::Score) {
        return {fmt::format("Score {}", item.Cost()), stats.GetStatValue(GameStatistics::HIGHSCORE)};
    }
    // Every cost type other than words and score ends up here, so the caller has to rule out gems
    // first.
    return {fmt::format("Level {}", item.Cost()), GameDataManager::Instance().GetPlayerLevel()};
}

void ShowToast(const std::string& text) {
    UISystem::Instance().ShowGenericUINotification(text, UISystem::NotificationLocation::Top);
}

}  // namespace

bool BuyWithGems(const InGameItem& item) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    if (catalogue.IsItemUnlocked(item.ID())) return true;
    // A balance equal to the cost is enough: 100 gems buy an item that costs 100, and 99 do not.
    if (GameManager::Instance().GetGemsBalance() < item.Cost()) {
        ShowToast("NOT ENOUGH GEMS!");
        return false;
    }
    catalogue.SetItemUnlocked(item.ID());
    GameManager::Instance().ConsumeVirtualCurrency(item.Cost());
    return true;
}

std::string FirstNewItem(ItemType type) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    return type == ItemType::Platform ? catalogue.isNewPlatformAvailableToCheck()
                                      : catalogue.isNewCharacterAvailableToCheck();
}

void UIInGameItem::OnEnable() {
    Refresh();
    Listen(onItemSelected, [this](const std::string&, ItemType) { Refresh(); });
}

void UIInGameItem::Init(const InGameItem& entry) {
    item = entry;
    Refresh();
    RefreshNewBadge();
    ItemName->text = entry.DisplayName();
    ItemImage->sprite = SpritesManager::Instance().GetUIIconFor(entry.ID());
}

void UIInGameItem::Refresh() {
    // The entry can be enabled before Init has given it an item.
    if (!item) return;
    const GameDataManager& save = GameDataManager::Instance();
    const bool selected =
        item->ID() == (IsPlatform() ? save.GetCurrentSelectedPlatform() : save.GetCurrentSelectedCharacter());
    Selector->SetEnabled(selected);
    UnlockedTickMark->color = selected ? kSelectedTick : kIdleTick;

    const bool costsGems = item->GetCostType() == CostType::Gems;
    if (costsGems) {
        GemsCostText->text = std::to_string(item->Cost());
    } else {
        // Has to run before the lock is queried below, because it may unlock the item. In the
        // other order, an item that has just been earned would still be drawn as locked.
        RefreshRequirement();
    }
    const bool unlocked = CharacterDataManager::Instance().IsItemUnlocked(item->ID());
    GemsCostObj->SetActive(!unlocked && costsGems);
    WordsCostObj->SetActive(!unlocked && !costsGems);
    UnlockedObj->SetActive(unlocked);
}

void UIInGameItem::RefreshRequirement() {
    const auto [text, progress] = RequirementOf(*item);
    WordsCostText->text = text;
    // 30 words out of 40 give 0.75, and 50 out of 40 give 1.25, which unlocks as well. A cost of
    // zero gives 0, which avoids the division and leaves the lock as it is.
    const float fill = item->Cost() > 0 ? static_cast<float>(progress) / static_cast<float>(item->Cost()) : 0;
    WordCostFiller->fillAmount = fill;
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    if (fill >= 1 && !catalogue.IsItemUnlocked(item->ID())) catalogue.SetItemUnlocked(item->ID());
}

void UIInGameItem::RefreshNewBadge() {
    NewItemIndicator->SetActive(GameDataManager::Instance().GetGameItemStatus(item->ID()) == NewItemStatus::New);
}

void UIInGameItem::Select() {
    AudioManager::Instance().PlayAudioClip("UIClick");
    // The copy keeps the id valid while the listeners run, even if one of them gives this entry
    // another item.
    const InGameItem chosen = *item;
    if (!CharacterDataManager::Instance().IsItemUnlocked(chosen.ID())) return ShowToast("UNLOCK FIRST");

    GameDataManager& save = GameDataManager::Instance();
    if (IsPlatform()) {
        save.SetCurrentSelectedPlatform(chosen.ID());
    } else {
        save.SetCurrentSelectedCharacter(chosen.ID());
    }
    // Comes before the badge and the event, because the tabs look for remaining new items as soon
    // as the event is raised.
    save.SetGameItemStatus(chosen.ID(), NewItemStatus::Checked);
    RefreshNewBadge();
    onItemSelected.Raise(chosen.ID(), chosen.GetItemType());
}

void UIInGameItem::Buy() {
    // BuyWithGems also returns true for an owned item, which is then simply selected.
    if (BuyWithGems(*item)) Select();
}

void UITab::OnEnable() {
    RefreshNewBadge();
    Listen(UIInGameItem::onItemSelected, [this](const std::string&, ItemType) { RefreshNewBadge(); });
    Listen(onTabSelected, [this](ItemType type) {
        ShowFor(type);
        // Every enabled tab hears the event and recolours itself, but only a tab of the chosen
        // kind plays the click.
        if (type == tabType) AudioManager::Instance().PlayAudioClip("UIClick");
    });
}

void UITab::ShowFor(ItemType listed) { baseImage->color = listed == tabType ? enabledColor : disabledColor; }

void UITab::RefreshNewBadge() { NewIndicator->SetActive(!FirstNewItem(tabType).empty()); }

}  // namespace hh
