// A run that stops short: the continue offer, the revive and the defeat.

#include <utility>

#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/GameManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/ui/UIContinueGameMenu.h"
#include "game/ui/UIGameOver.h"
#include "publisher/Corvane.h"

namespace hh {

namespace {

// The limit is inclusive: a score of 15 earns the offer and 14 does not.
constexpr int kScoreForContinue = 15;
constexpr float reviveDistanceInvolved = 150;
constexpr float reviveBufferTime = 1.65f;

}  // namespace

void GameManager::CheckForEndOrContinue(float delay) {
    // Only the first call gets through. Repeats are ignored until the offer is declined, the run
    // is continued or ResetParams clears the flag.
    if (std::exchange(iswaitingForContinue, true)) return;
    // This has to come before the new delay is created, or it would cancel that as well.
    Tween::CancelAll(Object(), Tween::Completion::Run);
    Tween::After(Object(), delay, [this] {
        ContinueGame([this] {
            iswaitingForContinue = false;
            EndGame(0);
        });
    });
}

// When no offer can be made the callback runs at once, so a run without an offer ends just as one
// whose offer was declined.
void GameManager::ContinueGame(Action negCallback) {
    const bool isWorthIt = ScoringSystem::Instance().SessionScore() >= kScoreForContinue;
    if (Corvane::IsRewardedVideoAvailable() && isWorthIt && !continueGameUsed) {
        // The offer counts as used when it opens, not when it is accepted, so a run gets one at
        // most.
        continueGameUsed = true;
        ObjectPool::Instance()
            .Take<UIContinueGameMenu>(GameTags::UI, "UI_ContinueGameMenu")
            .Init(std::move(negCallback));
    } else if (negCallback) {
        negCallback();
    }
}

void GameManager::UIContinueGameMenu_onContinue() {
    // With the flag down, the next stop is checked again. As continueGameUsed stays set, that stop
    // ends the run.
    iswaitingForContinue = false;
    onRevive.Raise({reviveDistanceInvolved, reviveBufferTime, m_reviveSplinePercent});
}

void GameManager::EndGame(float delay) {
    VibrationManager::Instance().Vibrate();
    Tween::After(Object(), delay, [this] { EndFailedRun(); });
}

void GameManager::EndFailedRun() {
    // The run may have ended during EndGame's delay, and a second call finds the flag already
    // down.
    if (!isGameInProgress) return;
    // The score is read first because EndRunWithoutScore sets it to 0. The callbacks below carry
    // this copy.
    const int score = ScoringSystem::Instance().SessionScore();
    EndRunWithoutScore();
    ReturnMainGameUI();
    // The advert's result is ignored, so the reward and the report follow either way.
    Corvane::ShowInterstitial(this, [this, score](bool) {
        ProcessScoreAndReward(
            score, false, [] { ObjectPool::Instance().Take<UIGameOver>(GameTags::UI, "UI_GameOver").Initialize(); });
        Corvane::OnGameFinished(false, static_cast<float>(score), LevelNumberForPublisher());
    });
    ShowTutorialOnce();
}

void GameManager::ShowTutorialOnce() {
    if (Settings::GetInt(kTutorialShownKey) != 0) return;
    ObjectPool::Instance().GetItemFromPool(GameTags::UI, "UI_Tutorial");
    Settings::SetInt(kTutorialShownKey, 1);
}

// A restart comes through here after the run has ended, and must not count it a second time.
void GameManager::EndRunWithoutScore() {
    EnvironmentGenerator::Instance().EndGame(true);
    ScoringSystem& scoring = ScoringSystem::Instance();
    // Zeroed before EndSession, so that the session closes without points.
    scoring.SetSessionScore(0);
    if (std::exchange(isGameInProgress, false)) scoring.EndSession();
    onGameEnd.Raise();
}

void GameManager::OnDefeat() {
    EndRunWithoutScore();
    EventOnDefeat.Raise();
}

// Passing false skips the skin progress and goes straight to the scene load.
void GameManager::ReloadCurrentLevel() {
    OnDefeat();
    LoadNextLevel(false);
}

void GameManager::OnBossEscape() {
    ReturnMainGameUI();
    ObjectPool::Instance().GetItemFromPool(GameTags::UI, "UI_GameOver");
}

}  // namespace hh
