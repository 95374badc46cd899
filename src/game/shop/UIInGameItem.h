#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/progress/InGameItem.h"

namespace hh {

class Image;
class Text;

/// One entry of the catalogue screen.
class UIInGameItem : public Component {
public:
    /// The player has chosen an unlocked item, and the save file already says so.
    static inline Event<const std::string&, InGameItem::ItemType> onItemSelected;

    Ref<Image> ItemImage;
    Ref<Text> ItemName;
    Ref<Text> GemsCostText;
    Ref<SceneObject> GemsCostObj;
    /// These three show every requirement that is not a price.
    Ref<Text> WordsCostText;
    Ref<SceneObject> WordsCostObj;
    Ref<Image> WordCostFiller;
    Ref<SceneObject> UnlockedObj;
    Ref<Image> UnlockedTickMark;
    Ref<Image> Selector;
    Ref<SceneObject> NewItemIndicator;

    void Init(const InGameItem& entry);
    /// Unlocks an item whose requirement is met.
    void Refresh();
    void Select();
    void Buy();

protected:
    void OnEnable() override;

private:
    bool IsPlatform() const { return item->GetItemType() == InGameItem::ItemType::Platform; }
    void RefreshRequirement();
    void RefreshNewBadge();

    std::optional<InGameItem> item;
};

/// Switches the catalogue screen to one kind of item.
class UITab : public Component {
public:
    static inline Event<InGameItem::ItemType> onTabSelected;

    InGameItem::ItemType tabType{};
    Ref<Image> baseImage;
    Color disabledColor = Color::Hex(0x8E8E8E);
    Color enabledColor = Color::Hex(0x30A731);
    Ref<SceneObject> NewIndicator;

    void Select() { onTabSelected.Raise(tabType); }
    /// Takes the colour for a list of that kind.
    void ShowFor(InGameItem::ItemType listed);

protected:
    void OnEnable() override;

private:
    void RefreshNewBadge();
};

/// Takes the gems for a locked item and unlocks it, or says that there are too few. An owned item costs nothing.
/// Returns whether the player has it now.
bool BuyWithGems(const InGameItem& item);
/// The id of the first item of that kind that is marked new; empty if there is none.
std::string FirstNewItem(InGameItem::ItemType type);

}  // namespace hh
