/*
 * Pays out gems with an animation, and lets the offline earnings screen collect through it.
 * Initialize switches the big gem on, and the event that its entrance is complete sets off Burst.
 * Burst swaps the gem for fragments and schedules the credit; when the fragments finish, the
 * payout returns to the pool along with the caller's callback. The offline menu closes itself in
 * that callback.
 */
#include "game/ui/UIVirtualCurrencyReward.h"

#include <fmt/core.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIComponentEnterAnimator.h"
#include "game/ui/UIGemFragments.h"

namespace hh {

namespace {

constexpr float kCreditDelay = 1.5f;

}  // namespace

void UIVirtualCurrencyReward::OnEnable() {
    Listen(UIComponentEnterAnimator::enterAnimComplete, [this](SceneObject& element) {
        // The event reports whichever element has finished its entrance, so others are ignored.
        if (BigGem == &element) Burst();
    });
}

void UIVirtualCurrencyReward::Initialize(int rewardAmt, Action onComplete) {
    amt = rewardAmt;
    onCompleteCallback = std::move(onComplete);
    BurstFX->Stop();
    GemFragmentsObj->SetActive(false);
    GemsGainedObj->SetActive(false);
    GemsGainedText->text = fmt::format("{:+}", amt);
    AudioManager::Instance().PlayAudioClip("Whoosh");
    // Off and on again, so that the gem is enabled afresh even if it was left active.
    BigGem->SetActive(false);
    BigGem->SetActive(true);
}

void UIVirtualCurrencyReward::Burst() {
    BigGem->SetActive(false);
    GemsGainedObj->SetActive(true);
    GemFragmentsObj->SetActive(true);
    BurstFX->Play();
    gemFragmentsScript->Initialize(*TargetTweenObj,
                                   [this] { ObjectPool::Instance().ReturnItemToPool(&Object(), onCompleteCallback); });
    // The amount is copied, so a later Initialize cannot change this credit. The delay is unscaled
    // and runs on even while the game's time stands still.
    Tween::After(*GemsGainedObj, kCreditDelay, [gems = amt] {
        GameManager::Instance().GiveVirtualCurrency(gems);
    }).Unscaled();
}

void UIOfflineGemsRewardMenu::Initialize(int gemsEarned, Action callbackOnCollect) {
    rewardAmt = gemsEarned;
    onCollect = std::move(callbackOnCollect);
    CollectObj->SetActive(true);
    AfterAmtObj->SetActive(false);
    AfterCollectAmtDisplayText->text = fmt::format("{:+}", gemsEarned);
    GemsEarnedText->text = std::to_string(gemsEarned);
}

void UIOfflineGemsRewardMenu::CollectReward() {
    // The collect object doubles as the record of whether the gems were taken: the first tap
    // switches it off, so a second one pays nothing.
    if (!CollectObj->IsActiveSelf()) return;
    CollectObj->SetActive(false);
    AfterAmtObj->SetActive(true);
    auto& payout = ObjectPool::Instance().Take<UIVirtualCurrencyReward>(GameTags::UI, "UI_VirtualCurrencyReward");
    payout.Initialize(rewardAmt, [this] {
        if (onCollect) onCollect();
        ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

}  // namespace hh
