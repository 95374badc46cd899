/*
 * Completes its start-up step at once, so that the splash screen need not wait for it, and keeps a
 * pacing rule based on the play count.
 */
#include "game/ads/KOB_AdManager.h"

#include "engine/core/Random.h"
#include "game/flow/UISplashScreen.h"
#include "game/progress/GameStatistics.h"

namespace hh {
namespace {

constexpr int kPlaysWithoutAds = 3;

}  // namespace

void KOB_AdManager::Init(Action callBack) {
    // Unregisters before the callback runs.
    InitComplete();
    if (callBack) callBack();
}

void KOB_AdManager::InitComplete() { UISplashScreen::UnRegisterSingleton(Object()); }

bool KOB_AdManager::CanShowAd() const {
    const int plays = GameStatistics::Instance().GetStatValue(GameStatistics::PLAY_COUNT);
    if (plays < kPlaysWithoutAds) return false;
    return isFirstTime || Random::Shared().Range(1, 3) < plays - lastAdShownGameCount;
}

Routine KOB_AdManager::ShowAdAfter(float delay) {
    // Even without a delay the request waits a frame.
    const Wait wait = delay > 0 ? Wait::Seconds(delay) : Wait::Frame();
    co_await wait;
    ShowInterstitialAd();
}

}  // namespace hh
