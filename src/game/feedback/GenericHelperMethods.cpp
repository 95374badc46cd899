/*
 * Gives buttons simple operations that each forward to one of the game's singletons or to the
 * host. The component keeps no state between calls. Showing a rewarded video is the one operation
 * that finishes later, in a callback.
 */
#include "game/feedback/GenericHelperMethods.h"

#include "engine/Application.h"
#include "engine/storage/Settings.h"
#include "game/ads/KOB_AdManager.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/progress/KOB_AchievementsManager.h"
#include "game/ui/UISystem.h"
#include "game/ui/UIVirtualCurrencyReward.h"

namespace hh {
namespace {

constexpr int kGiftedGems = 10000;

}  // namespace

// The whole object goes to the pool, and this component with it.
void GenericHelperMethods::ReturnObjectToPool() { ObjectPool::Instance().ReturnItemToPool(&Object()); }

void GenericHelperMethods::ShowInterstitialAd() { KOB_AdManager::Instance().ShowInterstitialAd(); }

// Without a video ready, the player gets a notice and nothing is credited.
void GenericHelperMethods::RewardedVideoWithReward(int rewardAmt) {
    KOB_AdManager& ads = KOB_AdManager::Instance();
    if (!ads.IsRewardedVideoAvailable()) {
        UISystem::Instance().ShowGenericUINotification("CHECK BACK LATER", UISystem::NotificationLocation::Top);
        return;
    }
    // Captures the amount alone and not `this`, so the reward doesn't depend on this component
    // still being there when the video ends. A video that wasn't watched through gives nothing.
    ads.ShowRewardedVideo([rewardAmt](bool watched) {
        if (!watched) return;
        ObjectPool::Instance()
            .Take<UIVirtualCurrencyReward>(GameTags::UI, "UI_VirtualCurrencyReward")
            .Initialize(rewardAmt, {});
    });
}

void GenericHelperMethods::OpenObjectives() { GameManager::Instance().OpenObjectivesMenu(); }

void GenericHelperMethods::CloseObjectives() { GameManager::Instance().CloseObjectivesMenu(); }

void GenericHelperMethods::RefreshEverything() { KOB_AchievementsManager::Instance().RefreshAchievements(); }

void GenericHelperMethods::PlayAudioClip(std::string_view clip) { AudioManager::Instance().PlayAudioClip(clip); }

void GenericHelperMethods::GiveVirtualCurrency() { VirtualStorage::GiveItem(VirtualAssets::GEMS_ITEM_ID, kGiftedGems); }

// Static, since the link depends on the setting alone.
void GenericHelperMethods::OpenLink(std::string_view settingKey) {
    const std::string link = Settings::GetString(settingKey);
    if (!link.empty()) Application::GetHost().OpenUrl(link);
}

}  // namespace hh
