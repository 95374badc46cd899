#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/base/PoolItem.h"
#include "game/progress/InGameItem.h"

namespace hh {

class Image;
class ModelPreview;
class ScrollView;
class Text;

class IInitialize {
public:
    virtual ~IInitialize() = default;

    virtual void Initialize() = 0;
};

/// The catalogue screen: the entries of one kind, in a list that scrolls sideways.
class UIInGameItemsLoader : public Component, public IInitialize, public IResetToDefaults {
public:
    InGameItem::ItemType itemsType{};
    /// It carries the grid, and its children are the entries.
    Ref<SceneObject> ContentParent;
    Ref<ScrollView> Scroller;
    int rows = 1;

    void Initialize() override;
    void LoadItems();
    void Reset();
    void OnTabSelected(InGameItem::ItemType type);
    void CloseMenu();
    void ResetToDefaults() override { Reset(); }

protected:
    void OnEnable() override;
};

/// Keeps the selected character on show in the selector scene.
class UISelectedCharacterPreview : public Component {
public:
    Ref<ModelPreview> preview;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
};

/// `Ball` stands for characters.
enum class InGameItemType { Ball, Platform };

/// A compact control that shows the current character or road skin, and steps through the unlocked ones.
class UIInGameItemCycler : public Component {
public:
    InGameItemType itemType{};
    Ref<Text> UnlockCounter;
    Ref<Image> CurrSelectedIcon;
    Ref<SceneObject> NewItemIndicator;

    void CycleThrough();
    void OpenSelectorMenu();
    void Refresh();
    InGameItem::ItemType GetItemType() const;

protected:
    void OnEnable() override;

private:
    bool IsPlatform() const { return itemType == InGameItemType::Platform; }
    std::string NextId() const;
    void UpdateUI();

    std::string currId;
};

}  // namespace hh
