/*
 * Animates the skin's meter from its old to its new progress, then either schedules the automatic
 * load or opens a timed offer. While the offer is open, an unlock click, a refusal and the end of
 * the countdown compete to settle it. Each goes through CloseOffer, which reports an open offer
 * only to the first of them, so the later ones do nothing.
 */
#include "game/shop/UISkinUnlockProgress.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SpritesManager.h"
#include "game/ui/DelayedUI.h"
#include "game/ui/UISystem.h"
#include "packages/collectibles/ICollectible.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

constexpr float kFillDelay = 0.75f;
constexpr float kFillSeconds = 1.5f;
constexpr float kAutoLoadDelay = 1.25f;
constexpr float kOfferSeconds = 10;
constexpr float kMissOutDelay = 2;

}  // namespace

void UISkinUnlockProgress::Init(const ICollectible& skin, float prevProg, float currProg, Action onUnlockSuccess,
                                Action onMissOut, Action onAutoLoad) {
    // Stops a countdown left from an earlier use, which would otherwise end by calling the new
    // miss-out action.
    CloseOffer();
    ProgTextCont->SetActive(true);
    Rayburst->SetEnabled(false);
    unlockDelegate = std::move(onUnlockSuccess);
    missoutDelegate = std::move(onMissOut);
    BaseImg->sprite = ProgImg->sprite = SpritesManager::Instance().GetUIIconFor(skin.Icon());
    ShowProgress(prevProg);

    // Drops a fill or a delayed automatic load that an earlier Init left on this object.
    Tween::CancelAll(Object());
    Tween::Value(Object(), prevProg, currProg, kFillSeconds, [this](float progress) { ShowProgress(progress); })
        .SetDelay(kFillDelay)
        .OnComplete([this, currProg, onAutoLoad = std::move(onAutoLoad)] {
            if (currProg >= 1) {
                EnableUnlock();
            } else {
                Tween::After(Object(), kAutoLoadDelay, onAutoLoad);
            }
        });
}

void UISkinUnlockProgress::ShowProgress(float progress) {
    ProgImg->fillAmount = progress;
    // The percentage is cut, not rounded: 0.999 shows as 99.
    ProgText->text = fmt::format("{}<size=50>%</size>", static_cast<int>(progress * 100));
}

void UISkinUnlockProgress::EnableUnlock() {
    m_IsOffering = true;
    Rayburst->SetEnabled(true);
    ProgTextCont->SetActive(false);
    RVUnlocker->SetActive(true);
    AudioManager::Instance().PlayAudioClip("Welcome");
    // The countdown belongs to the filler's object, so CloseOffer can cancel it without touching
    // the tweens on this one. Running out counts as a refusal.
    Tween::Value(RVFiller->Object(), 1, 0, kOfferSeconds, [this](float left) { RVFiller->fillAmount = left; })
        .SetEase(Ease::OutSine)
        .OnComplete([this] { OnMissOutClick(); });
    MissOutUI->Object().SetActive(true);
    MissOutUI->Show(kMissOutDelay);
}

bool UISkinUnlockProgress::CloseOffer() {
    Tween::CancelAll(RVFiller->Object());
    RVUnlocker->SetActive(false);
    MissOutUI->Object().SetActive(false);
    // Returns the old state and clears it in one step, so a second call gives false.
    return std::exchange(m_IsOffering, false);
}

void UISkinUnlockProgress::OnUnlockClick() {
    // Closing before the video starts also stops the countdown, which could otherwise run out
    // while the video plays.
    if (!CloseOffer()) return;
    if (!Corvane::IsRewardedVideoAvailable()) return MissOut("No Internet..");
    Corvane::ShowRewardedVideo(this, [this](bool rewarded) {
        if (!rewarded) return MissOut("Cancelled..");
        unlockDelegate();
        ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

void UISkinUnlockProgress::MissOut(const std::string& reason) {
    UISystem::Instance().ShowGenericUINotification(reason, UISystem::NotificationLocation::Top);
    missoutDelegate();
}

void UISkinUnlockProgress::OnMissOutClick() {
    if (!CloseOffer()) return;
    Log::Info("Miss out clicked");
    missoutDelegate();
}

}  // namespace hh
