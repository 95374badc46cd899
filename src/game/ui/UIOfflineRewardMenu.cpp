/*
 * Pays offline earnings in steps. `Collect` starts the coin routine, pays half a second later and
 * then either offers a rewarded video or closes after a short delay. `Close` returns the object to
 * the pool and opens the main menu in its place.
 */
#include "game/ui/UIOfflineRewardMenu.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"
#include "game/progress/AnalyticsManager.h"
#include "game/ui/UIMainMenu.h"

namespace hh {

namespace {

constexpr float kPayOutDelay = 0.5f;
constexpr float kCloseDelay = 0.65f;

}  // namespace

void UIOfflineRewardMenu::Init(const CoinDetails& cd, bool /*showRV*/) {
    Present(cd);
    m_IsClosing = false;
    m_CollectButton->SetActive(true);
    m_NoThanksButton->SetActive(false);
}

void UIOfflineRewardMenu::Collect() {
    // The button's own active flag is the guard: the next line clears it, so a second tap cannot
    // pay again.
    if (!m_CollectButton->IsActiveSelf()) return;
    m_CollectButton->SetActive(false);
    StartRoutine(ProcessCoinsCollect(0, {}));
    Tween::After(Object(), kPayOutDelay, [this] {
        PayOut();
        OfferVideoOrClose();
    });
}

void UIOfflineRewardMenu::OfferVideoOrClose() {
    if (!CanShowRV()) {
        Tween::After(Object(), kCloseDelay, [this] { Close(); });
        return;
    }
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.AddNewEvent("RVType", std::string(TrackingID()));
    analytics.SendEvent("RVOfflineOption");
    ShowCoinRewardedVideoButton();
    m_NoThanksButton->SetActive(true);
}

void UIOfflineRewardMenu::Close() {
    // The delayed close and a completed video both end here, and only the first request counts.
    if (!std::exchange(m_IsClosing, true)) ObjectPool::Instance().ReturnItemToPool(&Object(), UIMainMenu::Open);
}

}  // namespace hh
