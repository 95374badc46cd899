/*
 * Turns typed text into changes to the saved upgrades, the coin balance or the current level. Each
 * setter parses first and leaves before touching anything if the text doesn't qualify.
 */
#include "game/ui/UICheatMenu.h"

#include "engine/storage/ParseInt.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/progress/StageManager.h"

namespace hh {
namespace {

std::optional<int> ParseLevel(const std::string& text) {
    const std::optional<int> level = ParseInt(text);
    // An empty optional compares less than any number, so a failed parse and a level below 1 both
    // give nullopt.
    return level >= 1 ? level : std::nullopt;
}

void SetUpgradeLevel(int GameUpgradesData::*upgrade, const std::string& text) {
    const std::optional<int> level = ParseLevel(text);
    if (!level) return;
    GameDataManager& save = GameDataManager::Instance();
    GameUpgradesData upgrades = save.GetGameUpgradesData();
    // Only the top needs a cap, as ParseLevel has already turned away values below 1.
    upgrades.*upgrade = std::min(*level, GameUpgradesData::kMaxLevel);
    save.SetGameUpgradesData(upgrades);
}

}  // namespace

void UICheatMenu::SetKickLevel(const std::string& text) { SetUpgradeLevel(&GameUpgradesData::KickForceLevel, text); }

void UICheatMenu::SetMaxScoreLevel(const std::string& text) { SetUpgradeLevel(&GameUpgradesData::MaxScoreLevel, text); }

void UICheatMenu::SetCoins(const std::string& text) {
    // This uses ParseInt directly, so unlike a level, a zero or negative number is passed on.
    if (const auto coins = ParseInt(text)) VirtualStorage::SetItemBalance(VirtualAssets::COINS_ITEM_ID, *coins, true);
}

void UICheatMenu::LoadLevel(const std::string& text) {
    const std::optional<int> level = ParseLevel(text);
    if (!level) return;
    StageManager::Instance().OnCheatLevelChange(*level);
    GameManager::Instance().RefreshLevel();
}

void UICheatMenu::CloseMenu() { ObjectPool::Instance().ReturnItemToPool(&Object()); }

}  // namespace hh
