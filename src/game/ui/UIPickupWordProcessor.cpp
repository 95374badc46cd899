/*
 * Shows how far the current word has been collected and pays for a complete one. `Initialize`
 * resets the view and starts one of two routines: an unfinished word lights this session's letters
 * and then closes the menu, while a complete one is spelled out and waits for `CollectReward`.
 * Collecting moves the save on to the next word and sends off the gems; their landing leads to a
 * video offer or to the close. `IsRewardWaiting` reads the save, and both picks the routine and
 * guards the payout.
 */
#include "game/ui/UIPickupWordProcessor.h"

#include <fmt/core.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/ads/KOB_AdManager.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/ui/UIGemFragments.h"
#include "game/ui/UIPickupWordProcessorBasic.h"
#include "game/ui/UIVirtualCurrencyReward.h"
#include "game/ui/UIWatchRewardedVideo.h"

namespace hh {
namespace {

constexpr float kOpeningPause = 1;
constexpr float kLetterInterval = 0.25f;
constexpr float kClosingPause = 1.25f;
constexpr float kTapHintDelay = 2;
constexpr float kCreditDelay = 1.5f;
constexpr float kPauseAfterSecondReward = 1;

// Names one field only, so the rest of the saved data, such as the last picked letter, falls back
// to its defaults for the new word.
void AdvanceWord() {
    GameDataManager& save = GameDataManager::Instance();
    GameStatistics::Instance().IncreaseStat(GameStatistics::WORDS_COLLECTED, 1);
    // No word counts as completed any more: when the list came round to that one again, it would pay without a letter.
    save.SetPickUpWordsData({.currentWordIndex = save.GetPickupWordsData().currentWordIndex + 1});
}

}  // namespace

bool UIPickupWordProcessor::IsRewardWaiting() {
    const PickupWordsData& words = GameDataManager::Instance().GetPickupWordsData();
    // With word 3 current, a reward waits once 3 is also the last completed word, and until
    // `AdvanceWord` moves on.
    return words.currentWordIndex == words.lastCompletedWordIndex;
}

void UIPickupWordProcessor::Initialize() {
    StarsFX->Stop();
    BurstFX->Stop();
    for (const auto& object : {WatchAdFor2XObj, GemsGainedObject, RewardReadyShineFX, FingerTapHintObj})
        object->SetActive(false);
    GemsFragmentsScript->Object().SetActive(false);
    RewardObj->SetActive(true);

    // Kept as a member because the reward and the texts must still go by this word after
    // `AdvanceWord` has changed the save.
    currPickupWord = GameManager::Instance().GetCurrentPickupWord();
    RewardAmtText->text = std::to_string(Reward());
    ShowProgress(0, 0);
    StartRoutine(ProcessWord());
}

int UIPickupWordProcessor::Reward() const { return WordLength() * UIPickupWordProcessorBasic::kGemsPerLetter; }

// Both arguments are counts, not indices. For a word of five, a `lit` of 2 and a `filled` of 3
// give two lime letters and a bar at 0.6.
void UIPickupWordProcessor::ShowProgress(int lit, int filled) {
    const std::string_view word = currPickupWord;
    // The clamp keeps `substr` from throwing on a count beyond the word's end.
    const auto split = static_cast<std::size_t>(std::clamp(lit, 0, WordLength()));
    WordText->text = split == 0 ? currPickupWord
                                : fmt::format("<color=lime>{}</color>{}", word.substr(0, split), word.substr(split));
    RewardFillImage->fillAmount = static_cast<float>(filled) / static_cast<float>(WordLength());
}

void UIPickupWordProcessor::LightLetter(int index) {
    // Lights everything up to the index, so letters have to come in ascending order or the display
    // would step back.
    ShowProgress(index + 1, index + 1);
    AudioManager::Instance().PlayAudioClip("Thud");
}

Routine UIPickupWordProcessor::ProcessWord() {
    // A plain function, not a coroutine: it picks one of the two routines and hands it to
    // `StartRoutine`.
    if (IsRewardWaiting()) return ProcessCompleteWord();
    return ProcessUnfinishedWord(GameManager::Instance().SessionPickupLetterIndices());
}

Routine UIPickupWordProcessor::ProcessCompleteWord() {
    co_await Wait::Seconds(kOpeningPause);
    for (int letter = 0; letter < WordLength(); ++letter) {
        LightLetter(letter);
        co_await Wait::Seconds(kLetterInterval);
    }
    RewardReadyShineFX->SetActive(true);
    AudioManager::Instance().PlayAudioClip("WordComplete", 0.5f);
    co_await Wait::Seconds(kTapHintDelay);
    FingerTapHintObj->SetActive(true);
}

// The letters are taken by value because the coroutine goes on after its caller has returned, when
// a reference to the temporary would dangle.
Routine UIPickupWordProcessor::ProcessUnfinishedWord(std::vector<int> newLetters) {
    if (newLetters.empty()) {
        // Turns the last picked index into a count: an index of 2 shows three letters.
        const int picked = GameDataManager::Instance().GetPickupWordsData().lastPickedLetterIndex + 1;
        ShowProgress(picked, picked);
    } else {
        // With letters 3 and 4 new, the three before them are lit from the start and the loop adds
        // the others one by one.
        ShowProgress(newLetters.front(), newLetters.front() + 1);
    }
    co_await Wait::Seconds(kOpeningPause);
    for (const int letter : newLetters) {
        LightLetter(letter);
        co_await Wait::Seconds(kLetterInterval);
    }
    co_await Wait::Seconds(kClosingPause);
    CloseMenu();
}

void UIPickupWordProcessor::CollectReward() {
    // Once `AdvanceWord` has run this no longer holds, so a second tap pays nothing.
    if (!IsRewardWaiting()) return;
    // The tap may come while the word is still being spelled out.
    StopAllRoutines();
    // Fills in whatever letters the stopped routine had not reached.
    ShowProgress(WordLength(), WordLength());
    FingerTapHintObj->SetActive(false);
    AdvanceWord();

    GemsFragmentsScript->Object().SetActive(true);
    GemsFragmentsScript->Initialize(*VCImg, [this] { OnGemsLanded(); });
    // The amount is worked out at the tap and carried by value, and is credited 1.5 seconds later
    // while the gems are shown.
    Tween::After(Object(), kCreditDelay, [gems = Reward()] { GameManager::Instance().GiveVirtualCurrency(gems); });

    RewardObj->SetActive(false);
    GemsGainedText->text = fmt::format("+{}", Reward());
    GemsGainedObject->SetActive(true);
    BurstFX->Play();
}

void UIPickupWordProcessor::OnGemsLanded() {
    // With no video ready there is nothing to offer, so the menu closes as soon as the gems have
    // landed.
    if (!KOB_AdManager::Instance().IsRewardedVideoAvailable()) return CloseMenu();
    WatchAdFor2XObj->SetActive(true);
    // A watched video leads to a second reward of the same size; otherwise the menu closes.
    WatchAdFor2XObj->Require<UIWatchRewardedVideo>().Initialize(
        Reward(), [this](bool watched) { watched ? PaySecondReward() : CloseMenu(); });
}

void UIPickupWordProcessor::PaySecondReward() {
    WatchAdFor2XObj->SetActive(false);
    // The closing pause starts only when the reward view calls back, so it is not cut short.
    ObjectPool::Instance()
        .Take<UIVirtualCurrencyReward>(GameTags::UI, "UI_VirtualCurrencyReward")
        .Initialize(Reward(), [this] { Tween::After(Object(), kPauseAfterSecondReward, [this] { CloseMenu(); }); });
}

void UIPickupWordProcessor::CloseMenu() { GameManager::Instance().CloseObjectivesMenu(); }

}  // namespace hh
