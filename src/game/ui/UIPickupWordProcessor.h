#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hh {

class Image;
class ParticleSystem;
class Text;
class UIGemFragments;

/// The bonus word's screen. It spells out the letters collected so far and closes, or with the whole word waits for the
/// tap that collects its gems.
class UIPickupWordProcessor : public Component {
public:
    Ref<Text> WordText;
    Ref<Image> RewardFillImage;
    Ref<Text> RewardAmtText;
    Ref<SceneObject> RewardReadyShineFX;
    Ref<SceneObject> RewardObj;
    Ref<UIGemFragments> GemsFragmentsScript;
    /// Where the gems fly to.
    Ref<SceneObject> VCImg;
    Ref<SceneObject> GemsGainedObject;
    Ref<Text> GemsGainedText;
    Ref<ParticleSystem> StarsFX;
    Ref<ParticleSystem> BurstFX;
    Ref<SceneObject> FingerTapHintObj;
    /// Carries a `UIWatchRewardedVideo`.
    Ref<SceneObject> WatchAdFor2XObj;

    /// Whether the word is complete and has not been collected.
    static bool IsRewardWaiting();

    void Initialize();
    /// Does nothing unless a reward is waiting.
    void CollectReward();
    void CloseMenu();

private:
    int WordLength() const { return static_cast<int>(currPickupWord.size()); }
    int Reward() const;
    void ShowProgress(int lit, int filled);
    void LightLetter(int index);
    Routine ProcessWord();
    Routine ProcessCompleteWord();
    Routine ProcessUnfinishedWord(std::vector<int> newLetters);
    void OnGemsLanded();
    void PaySecondReward();

    std::string currPickupWord;
};

}  // namespace hh
