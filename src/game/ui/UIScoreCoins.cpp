/*
 * Adds a celebration to the coin panel and ties it to two events: the unlockables menu's closing
 * shows the rewarded video button, and a change of the shop's state returns the panel to the pool.
 */
#include "game/ui/UIScoreCoins.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/shop/KTRWrapper.h"
#include "game/ui/UIUnlockablesMenu.h"

namespace hh {

namespace {

constexpr float kFlightDelay = 0.75f;

}  // namespace

void UIScoreCoins::OnEnable() {
    UICoinsPanel::OnEnable();
    Listen(UIUnlockablesMenu::EvenOnClose, &UIScoreCoins::ShowCoinRewardedVideoButton);
    Listen(KTRWrapper::onShopStateChanged, [this] { ObjectPool::Instance().ReturnItemToPool(&Object()); });
}

void UIScoreCoins::Init(const ScoreCoinsDetails& coinDetails, bool showRV) {
    // The panel is reused, so an effect left from an earlier result is stopped before this one
    // decides whether to play it.
    NewHighScoreFX->Stop();
    UICoinsPanel::Init(coinDetails, showRV);
    StartRoutine(ProcessCoinsCollect(kFlightDelay, {}));
    if (coinDetails.isBest || coinDetails.isBossDefeat) {
        NewHighScoreFX->Play();
        AudioManager::Instance().PlayAudioClip("cheer", 0.4f);
    }
}

}  // namespace hh
