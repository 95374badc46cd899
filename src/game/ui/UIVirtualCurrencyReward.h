#pragma once

#include "engine/scene/Component.h"

namespace hh {

class ParticleSystem;
class Text;
class UIGemFragments;

/// A big gem that bursts into fragments, which fly to the gem balance. It pays the gems itself.
class UIVirtualCurrencyReward : public Component {
public:
    Ref<SceneObject> GemsGainedObj;
    Ref<Text> GemsGainedText;
    Ref<SceneObject> GemFragmentsObj;
    Ref<UIGemFragments> gemFragmentsScript;
    /// Carries a `UIComponentEnterAnimator`, at whose end it bursts.
    Ref<SceneObject> BigGem;
    Ref<SceneObject> TargetTweenObj;
    Ref<ParticleSystem> BurstFX;

    /// `onComplete` runs once the pop-up is back in the pool.
    void Initialize(int rewardAmt, Action onComplete);

protected:
    void OnEnable() override;

private:
    void Burst();

    int amt = 0;
    Action onCompleteCallback;
};

/// Announces gems earned while away, and hands the payout to `UIVirtualCurrencyReward`.
class UIOfflineGemsRewardMenu : public Component {
public:
    Ref<Text> GemsEarnedText;
    Ref<Text> AfterCollectAmtDisplayText;
    Ref<SceneObject> CollectObj;
    Ref<SceneObject> AfterAmtObj;

    void Initialize(int gemsEarned, Action callbackOnCollect);
    void CollectReward();

private:
    int rewardAmt = 0;
    Action onCollect;
};

}  // namespace hh
