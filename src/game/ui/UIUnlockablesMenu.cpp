/*
 * Lists unlocked items as pooled tiles under a header with their number, then scrolls through
 * them. Init takes the tiles from the pool and ResetToDefaults gives them back.
 */
#include "game/ui/UIUnlockablesMenu.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "game/base/KOB_Utilities.h"
#include "game/feedback/SpritesManager.h"
#include "game/ui/PooledElements.h"

namespace hh {
namespace {

constexpr float kScrollSeconds = 1;

}  // namespace

void UIUnlockableItem::Init(const std::string& id, const std::string& displayName) {
    Icon->sprite = SpritesManager::Instance().GetUIIconFor(id);
    ItemNameText->text = displayName;
}

void UIUnlockablesMenu::Init(const std::vector<UnlockableDetails>& items) {
    headerText->text = fmt::format("UNLOCKED! ({})", items.size());
    // Tiles are only added here: a second Init without ResetToDefaults in between would append to
    // the first list, while the header counts just the new items.
    for (const UnlockableDetails& item : items) {
        auto& tile = ObjectPool::Instance().Take<UIUnlockableItem>(GameTags::UI, "UI_UnlockableItem");
        KOB_Utilities::SetParentForUIElement(*content, tile.Object());
        tile.Init(item.id, item.displayName);
    }
    Tween::Value(Object(), 1, 0, kScrollSeconds, [this](float position) { scroller->SetNormalizedPosition(position); });
}

void UIUnlockablesMenu::CloseMenu() {
    // UIScoreCoins listens for this to show its rewarded video button.
    EvenOnClose.Raise();
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

void UIUnlockablesMenu::ResetToDefaults() { ReturnPooledElements(*content); }

}  // namespace hh
