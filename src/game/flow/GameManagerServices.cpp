// What the screens and the track ask of the game manager.

#include <array>

#include <fmt/core.h>

#include "engine/Application.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/runner/PlayerController.h"
#include "game/shop/KTRWrapper.h"
#include "game/ui/UIMainGame.h"
#include "game/ui/UIPickupWordProcessor.h"
#include "packages/localization/Localization.h"

namespace hh {

namespace {

// Keys for Translate, not text to show as it stands.
constexpr std::array<std::string_view, 5> CheerTexts{"great", "nice", "smooth", "awesome", "perfect"};

// Absolute per axis, so ahead and behind look the same to callers. With no player the offset is
// taken from the world's origin.
Vec3 OffsetFrom(const SceneObject* player, const Vec3& position) {
    return glm::abs(player ? position - player->Position() : position);
}

}  // namespace

std::string GameManager::GetLevelText() const {
    return fmt::format("LEVEL {}", GameDataManager::Instance().GetPlayerLevel());
}

// Sums the two ground axes and ignores height; this is not the straight-line distance. A player at
// (1, 0, 10) and a point at (-2, 5, 14) give 3 + 4 = 7, where the straight line over the ground
// would be 5.
float GameManager::GetPlayerDistance(const Vec3& position) const {
    const Vec3 offset = OffsetFrom(_localPlayer, position);
    return offset.x + offset.z;
}

float GameManager::GetPlayerZDistance(const Vec3& position) const { return OffsetFrom(_localPlayer, position).z; }

float GameManager::GetPlayerStackHeight() const { return m_playerController->GetCurrentStackHeightValue(); }

std::int64_t GameManager::GetGemsBalance() const { return VirtualStorage::GetItemBalance(VirtualAssets::GEMS_ITEM_ID); }

void GameManager::ConsumeVirtualCurrency(int amt) {
    VirtualStorage::TakeItem(VirtualAssets::GEMS_ITEM_ID, amt);
    AudioManager::Instance().PlayAudioClip("ChaChing");
}

// The overload without a currency means gems, which is how diamonds picked up on the track are
// paid.
void GameManager::GiveVirtualCurrency(int amt) { GiveVirtualCurrency(CurrencyType::Gems, amt); }

void GameManager::GiveVirtualCurrency(CurrencyType ctype, std::int64_t amt) {
    VirtualStorage::GiveItem(CurrencyManager::GetItemID(ctype), amt);
}

void GameManager::GiveCoinCurrency(float amt) {
    // Converting a float beyond the 64-bit range is undefined in C++, so the cast has to saturate
    // instead of being a plain static_cast.
    GiveVirtualCurrency(CurrencyType::Coins, SaturatingCast<std::int64_t>(amt));
}

bool GameManager::CanPayForSkin() const { return m_KTRWrapper->CanPayForSkin(); }

ICollectible* GameManager::GetNextProgressionalSkin() const { return m_KTRWrapper->GetNextSkinCollectible(); }

void GameManager::OpenObjectivesMenu() {
    // One menu at a time: a second request while it is open does nothing.
    if (objectivesMenu) return;
    auto& screen = ObjectPool::Instance().Take<UIPickupWordProcessor>(GameTags::UI, "UI_ObjectivesMenu");
    objectivesMenu = screen.Object();
    screen.Initialize();
}

void GameManager::CloseObjectivesMenu() {
    ObjectPool::Instance().ReturnItemToPool(objectivesMenu);
    // Must be cleared, or the guard in OpenObjectivesMenu would refuse to open the menu again.
    objectivesMenu = nullptr;
}

// Without a main game screen the message is dropped, not queued.
void GameManager::ShowUIText(const std::string& msg, int fontSize, const Vec2& offset) {
    if (mainGameUI) mainGameUI->ShowGenericText(msg, fontSize, offset);
}

void GameManager::ShowStyledUIText(const std::string& msg, int fontSize, const Vec2& offset,
                                   std::string_view templateName) {
    if (mainGameUI) mainGameUI->ShowStyledText(msg, fontSize, offset, templateName);
}

std::string GameManager::GetRandomCheerText() const { return Translate(Extensions::Random(CheerTexts)); }

void GameManager::RegisterAppQuitListener(SceneObject& obj) {
    // Removing first keeps each object in the list at most once, so a single unregister is enough
    // to release the quit.
    UnregisterAppQuitListener(obj);
    appQuitListeners.emplace_back(obj);
}

void GameManager::UnregisterAppQuitListener(SceneObject& obj) { std::erase(appQuitListeners, &obj); }

void GameManager::QuitApplication() {
    // Set before the event, so listeners can already see that the game is quitting. The event also
    // comes before the wait, which lets a listener register itself there and hold the exit until
    // its work is done.
    isQuitting = true;
    onApplicationQuit.Raise();
    StartRoutine(WaitForQuitListeners());
}

Routine GameManager::WaitForQuitListeners() {
    while (!appQuitListeners.empty()) {
        co_await Wait::Frame();
        // A listener destroyed without unregistering leaves a null reference; unless these are
        // swept out each frame, the list would never empty and the game would never quit. With no
        // listeners at all, the loop is skipped.
        std::erase(appQuitListeners, nullptr);
    }
    Application::Quit();
}

}  // namespace hh
