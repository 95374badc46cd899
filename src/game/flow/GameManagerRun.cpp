// Fever and the things picked up during a run.

#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/camera/CameraFollow.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/IncrementalManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/runner/StackPieceInfo.h"
#include "game/track/PickupType.h"

namespace hh {

namespace {

// Gauge points, not a number of pieces: large blocks fill it in 34 (34 times 2.5 is 85), others in
// 66 at 1.3 each, or in 85 under CounterVersion.
constexpr int feverModeValueRequired = 85;
constexpr int feverModeDistanceInvolved = 350;
constexpr float defFeverModeTime = 5.5f;
constexpr int kFirstFeverLevel = 2;
constexpr float kFeverTimeScale = 0.35f;
constexpr float kFeverSlowMotionHold = 0.75f;
constexpr float kTimeScaleEaseSeconds = 0.5f;

constexpr float kStackCollisionLockSeconds = 1.5f;
constexpr float coinPickupWaitValue = 0.25f;
constexpr float kWordStatusSeconds = 1.25f;

// A fever needs level 2 or later, no boss and the PowerUps flag off. Bonus levels qualify only
// under CounterVersion, and must still pass the second test.
bool LevelHasFever() {
    const ABTestManager& flags = ABTestManager::Instance();
    if (CurrentGame->isBonusLevel && !flags.CounterVersion) return false;
    return !flags.PowerUps && CurrentGame->level >= kFirstFeverLevel && !CurrentGame->isBossLevel;
}

float FeverValueOf(ColorBlockHeight height) {
    if (height == ColorBlockHeight::Large) return 2.5f;
    return ABTestManager::Instance().CounterVersion ? 1 : 1.3f;
}

}  // namespace

// Pieces added during a fever don't count, so they can't start a second one on top of it. Emptying
// the gauge afterwards means that points beyond 85 aren't carried over.
void GameManager::PlayerController_onStackPieceAdded(const StackPieceInfo& pieceInfo) {
    if (pieceInfo.ignoreForFeverMode || isFeverMode || !LevelHasFever()) return;
    currFeverModeValue += FeverValueOf(pieceInfo.height);
    if (currFeverModeValue < feverModeValueRequired) return;
    StartFeverMode();
    EmptyFeverGauge();
}

// Starts from the time scale at the moment of the call, so it can take over from any speed.
// Unscaled keeps the half second real; on the clock it is changing, the ease would stretch itself.
Tween GameManager::EaseTimeScale(float scale, Ease ease) {
    return Tween::Value(Object(), Time::Scale(), scale, kTimeScaleEaseSeconds, Time::SetScale).SetEase(ease).Unscaled();
}

void GameManager::StartFeverMode() {
    if (isEndGame) return;
    // Listeners run before the flag changes, here and in StopFeverMode, so during the event
    // isFeverMode still holds its old value.
    onFeverMode.Raise(true);
    isFeverMode = true;
    // The way back is built only on completion, because EaseTimeScale reads its starting scale
    // when called and must find the slowed one.
    EaseTimeScale(kFeverTimeScale, Ease::OutCubic).OnComplete([this] {
        // The completion counts when a failure cuts the tween short, which would leave the game in slow motion.
        EaseTimeScale(1, Ease::InSine).SetDelay(kFeverSlowMotionHold).OnComplete([] { Time::SetScale(1); });
    });
    Tween::After(Object(), GetFeverModeTime(), [this] { StopFeverMode(); });
}

void GameManager::StopFeverMode() {
    onFeverMode.Raise(false);
    isFeverMode = false;
    EmptyFeverGauge();
}

// Fever shortens as the incremental speed rises: 5.5 seconds at speed 1, 4.125 at 1.5 and 2.75 at
// 2. Without CounterVersion an eighth comes off, so 5.5 becomes 4.8125.
float GameManager::GetFeverModeTime() const {
    const float seconds = KOB_Utilities::GetLinearlyInterpolatedYForX(
        IncrementalManager::Instance().GetIncrementalSpeed(), 1, defFeverModeTime, 2, defFeverModeTime / 2, false);
    return ABTestManager::Instance().CounterVersion ? seconds : seconds * 0.875f;
}

FeverModeParams GameManager::GetFeverModeParams() const {
    return {GetFeverModeTime(), feverModeValueRequired, feverModeDistanceInvolved};
}

float GameManager::GetCurrFeverModeProgress() const { return currFeverModeValue / feverModeValueRequired; }

void GameManager::OnFeverRVStart() {
    // Fills the gauge outright, without the LevelHasFever test that added pieces go through.
    currFeverModeValue = feverModeValueRequired;
    StartFeverMode();
}

void GameManager::ColorBlock_onCollideWithObstacle(int /*stackNumber*/) {
    // Hits that follow within 1.5 seconds of a counted one are ignored. The lock goes on before
    // the event is raised, so a listener that causes another hit is stopped here too.
    if (m_StackCollisionLock) return;
    EmptyFeverGauge();
    m_StackCollisionLock = true;
    onStackObstacleHit.Raise();
    Tween::After(Object(), kStackCollisionLockSeconds, [this] {
        if (CameraFollow* rig = CameraFollow::Main()) rig->RefreshHeightforStack(GetPlayerStackHeight());
        m_StackCollisionLock = false;
    });
}

void GameManager::Pickup_onPickup(PickupType type, int amount, const Vec3& /*worldPos*/) {
    if (type == PickupType::Diamond) {
        GiveVirtualCurrency(amount);
        return;
    }
    // Each coin restarts the wait, so a batch closes 0.25 seconds after its last coin: pickups at
    // 0, 0.2 and 0.4 seconds become one grant at about 0.65. The flag keeps a second routine from
    // starting meanwhile.
    coinPickupWaitTimer = coinPickupWaitValue;
    coinPickupDelta += amount;
    if (!coinPickupNotifyWait) StartRoutine(CreditCoinBatch());
}

// Every grant rewrites the wallet's file, so a row of coins is credited as one.
Routine GameManager::CreditCoinBatch() {
    coinPickupNotifyWait = true;
    while (coinPickupWaitTimer > 0) {
        co_await Wait::EndOfFrame();
        coinPickupWaitTimer -= Time::Delta();
    }
    // Flag and total are both reset before the grant runs, so a coin picked up from then on opens
    // a new batch and is neither lost nor paid twice.
    coinPickupNotifyWait = false;
    GiveVirtualCurrency(CurrencyType::Coins, std::exchange(coinPickupDelta, 0));
}

void GameManager::AlphabetPickup_onAlphabetPickup(char /*alphabet*/) {
    // Fetching the word comes first because it also repairs currentWordIndex, which is stored
    // below as the completed word.
    const int lastLetter = static_cast<int>(GetCurrentPickupWord().size()) - 1;
    PickupWordsData& words = GameDataManager::Instance().GetPickupWordsData();
    // Letters fill the word in order, whichever one was touched. In a four-letter word the last
    // index is 3; a further pickup leaves the index there and adds nothing to the session's list.
    if (words.lastPickedLetterIndex < lastLetter) sessionPickupLetterIndices.push_back(++words.lastPickedLetterIndex);
    if (words.lastPickedLetterIndex >= lastLetter) words.lastCompletedWordIndex = words.currentWordIndex;
    GameDataManager::Instance().Save();

    pickupWordStatusUI = ObjectPool::Instance().GetItemFromPool(GameTags::UI, "UI_PickupWordStatusDuringGame");
    // On the pop-up, so that it outlasts the cancelling of the manager's own tweens.
    Tween::After(*pickupWordStatusUI, kWordStatusSeconds, [popUp = pickupWordStatusUI] {
        ObjectPool::Instance().ReturnItemToPool(popUp);
    }).Unscaled();
}

std::string GameManager::GetCurrentPickupWord() {
    int& index = GameDataManager::Instance().GetPickupWordsData().currentWordIndex;
    // An index outside the list restarts at the first word, and the reference writes that into the
    // saved data. The list itself must not be empty, or at(0) throws.
    if (index < 0 || index >= std::ssize(PickupWordsList)) {
        index = 0;
        GameDataManager::Instance().Save();
    }
    return PickupWordsList.at(static_cast<std::size_t>(index));
}

void GameManager::PlayerController_onBridgeTilePlaced() {
    ScoringSystem::Instance().IncreaseScore(1, true, false);
    AudioManager::Instance().PlayAudioClip("ColorChange", 0.5f);
}

}  // namespace hh
