/*
 * Fills a menu with one pooled tile for each character, and lets a tile buy or select its own.
 * Tiles do not know each other: a selection is stored and then announced by ID, and the others
 * clear their indicator on hearing it. Buying ends in the same selection step. A separate routine
 * cycles an icon through the whole catalogue.
 */
#include "game/shop/UIBallSelectMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SpritesManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/KOBVirtualStorage.h"

namespace hh {
namespace {

constexpr float kPurchaseVolume = 0.6f;
constexpr float kIconSeconds = 0.2f;

}  // namespace

void UIBallSelectMenu::Initialize() {
    // Tiles left from an earlier opening go back to the pool first, or the list would show them
    // twice.
    ResetToDefaults();
    for (const InGameItem& entry : CharacterDataManager::Instance().GetAllCharactersData()) {
        auto& tile = ObjectPool::Instance().Take<UIBallSelector>(GameTags::UI, "UI_BallSelector");
        KOB_Utilities::SetParentForUIElement(*BallsTransform, tile.Object());
        tile.Initialize(entry);
    }
}

void UIBallSelectMenu::CloseMenu() { ObjectPool::Instance().ReturnItemToPool(&Object()); }

void UIBallSelectMenu::ResetToDefaults() {
    // Loops over a copy of the child list, as returning a tile may take it out of the original.
    for (SceneObject* tile : std::vector(BallsTransform->Children())) ObjectPool::Instance().ReturnItemToPool(tile);
}

void UIBallSelector::OnEnable() {
    Listen(onBallSelected, [this](const std::string& id) {
        if (id != _bd.ID()) UnSelectBall();
    });
}

void UIBallSelector::Initialize(const InGameItem& entry) {
    // Stored first, because the lock, price and selection checks below all read `_bd`.
    _bd = entry;
    BallCostText->text = std::to_string(entry.Cost());
    BallIcon->sprite = SpritesManager::Instance().GetUIIconFor(entry.ID());
    RefreshLock();
    BuyButton->interactable = IsAffordable();
    if (GameDataManager::Instance().GetCurrentSelectedCharacter() == entry.ID()) {
        SelectBall();
    } else {
        UnSelectBall();
    }
}

bool UIBallSelector::IsUnlocked() const { return CharacterDataManager::Instance().IsCharacterUnlocked(_bd.ID()); }

bool UIBallSelector::IsAffordable() const {
    return VirtualStorage::GetItemBalance(VirtualAssets::GEMS_ITEM_ID) >= _bd.Cost();
}

void UIBallSelector::RefreshLock() {
    BuyButtonObj->SetActive(!IsUnlocked());
    BoughtIcon->SetActive(IsUnlocked());
}

void UIBallSelector::SelectBall() {
    AudioManager::Instance().PlayAudioClip(IsUnlocked() ? "UIClick" : "UIError");
    // A locked ball gets only the error sound; the stored character and the other tiles'
    // indicators stay unchanged.
    if (!IsUnlocked()) return;
    SelectedIndicator->SetEnabled(true);
    GameDataManager::Instance().SetCurrentSelectedCharacter(_bd.ID());
    onBallSelected.Raise(_bd.ID());
}

void UIBallSelector::UnSelectBall() { SelectedIndicator->SetEnabled(false); }

void UIBallSelector::UnlockBall() {
    // An owned ball skips the payment and is just selected. A balance equal to the cost is enough:
    // 150 gems buy a ball for 150, while 149 end in the error sound with nothing taken.
    if (!IsUnlocked()) {
        if (!IsAffordable()) {
            AudioManager::Instance().PlayAudioClip("UIError");
            return;
        }
        GameDataManager::Instance().SetCharacterBought(_bd.ID());
        VirtualStorage::TakeItem(VirtualAssets::GEMS_ITEM_ID, _bd.Cost());
        AudioManager::Instance().PlayAudioClip("ChaChing", kPurchaseVolume);
    }
    RefreshLock();
    // Comes after the purchase is recorded, since `SelectBall` refuses a ball that is still
    // locked.
    SelectBall();
}

Routine UICurrentBallIcon::CycleTrhoughBalls() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    // Has no end of its own and wraps around: three characters give 0, 1, 2, 0. The count is read
    // again at each step.
    for (int index = 0;; index = (index + 1) % catalogue.GetTotalCharactersCount()) {
        BallIcon->sprite = SpritesManager::Instance().GetUIIconFor(catalogue.GetCharacterIdForIndex(index));
        co_await Wait::Seconds(kIconSeconds);
    }
}

}  // namespace hh
