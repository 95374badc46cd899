/*
 * Turns what happens in a run into points. Wall breaks, checkpoint bonuses and direct callers all
 * pass through `IncreaseScore`, which multiplies the amount and adds it both to the session total
 * and to the score since the last checkpoint. The combo multiplier follows the count of perfect
 * rows, while double score is a separate flag that joins in only as points are worked out.
 * `EndSession` hands the total to the save and the statistics before clearing it.
 */
#include "game/runner/ScoringSystem.h"

#include <fmt/core.h>

#include "engine/core/DataNode.h"
#include "game/feedback/AudioManager.h"
#include "game/finish/MultiplierWall.h"
#include "game/flow/GameManager.h"
#include "game/progress/AnalyticsManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpsManager.h"
#include "game/track/PlatformV2.h"

namespace hh {

void ScoringSystem::Init(Action callBack) {
    const DataNode tuning = DataNode::Load(kScoringTuningPath);
    m_ComboScoreData = ComboScoreData(tuning["combo"]);
    m_CheckpointData = CheckpointData(tuning["checkpoints"]);

    // A new game resets the same things as a wrong piece. `EndSession` clears the combo count but
    // not its step or multiplier, so those rely on this.
    GameManager::onGameStart.Subscribe(this, &ScoringSystem::OnWrongStackPieceHit);
    MultiplierWall::EventOnBreak.Subscribe(this, [this](int score) { IncreaseScore(score, false, false); });
    PlayerController::onWrongStackPieceHit.Subscribe(this, &ScoringSystem::OnWrongStackPieceHit);
    PowerUpsManager::onPowerUpStatus.Subscribe(this, &ScoringSystem::PowerUpsManager_onPowerUpStatus);
    PlatformV2::EventOnCheckpointReached.Subscribe(this, &ScoringSystem::OnCheckpointReached);
    FinishInit(callBack);
}

// A combo multiplier of 3 gives 6 during double score.
int ScoringSystem::CurrentMultiplier() const { return SaturatingMultiply(m_ComboMultiplier, x2PowerUpActive ? 2 : 1); }

void ScoringSystem::IncreaseScore(int amt, bool show, bool isPerfect) {
    // Worked out before the combo moves on, so a perfect row is itself paid at the old multiplier.
    const int points = SaturatingMultiply(amt, CurrentMultiplier());
    sessionScore = SaturatingAdd(sessionScore, points);
    m_CheckpointScore = SaturatingAdd(m_CheckpointScore, points);
    onNormalScore.Raise(points, show);
    if (isPerfect) {
        m_ComboStep = m_ComboScoreData.GetComboStep(++combo);
        m_ComboMultiplier = m_ComboScoreData.GetComboValue(m_ComboStep);
        AnalyticsManager::Instance().AddNewEvent("ComboScoreValue", m_ComboMultiplier);
        AnalyticsManager::Instance().SendEvent("ComboScore");
        onPerfectScore.Raise(m_ComboMultiplier, show);
    }
    onScoreUpdated.Raise();
}

void ScoringSystem::DecreaseScore(int amt) {
    // Subtracting as double cannot overflow an int; the cast then clamps. The checkpoint score is
    // not reduced.
    SetSessionScore(SaturatingCast<int>(static_cast<double>(sessionScore) - amt));
    AudioManager::Instance().PlayAudioClip("UIError");
}

void ScoringSystem::SetSessionScore(int score) {
    sessionScore = score;
    onScoreUpdated.Raise();
}

void ScoringSystem::OnWrongStackPieceHit() {
    m_CheckpointData.ResetData();
    combo = 0;
    m_ComboStep = m_ComboScoreData.GetComboStep(0);
    // During double score the multiplier survives the mistake, until the next perfect row sets it
    // from the restarted count.
    if (!x2PowerUpActive) m_ComboMultiplier = m_ComboScoreData.GetComboValue(0);
}

void ScoringSystem::PowerUpsManager_onPowerUpStatus(const PowerUpData& data, bool status) {
    if (data.type == PowerUpType::X2) x2PowerUpActive = status;
}

void ScoringSystem::OnCheckpointReached() {
    const int bonus = m_CheckpointData.GetScoreIncrement(static_cast<float>(m_CheckpointScore));
    if (bonus > 0) {
        IncreaseScore(bonus, true, false);
        GameManager::Instance().ShowStyledUIText(fmt::format("Checkpoint ! : +{}", bonus), 50, {0, 450},
                                                 "UI_CheckpointText");
    }
    // Must come after the bonus, which `IncreaseScore` has added here too; otherwise it would
    // count towards the next checkpoint.
    m_CheckpointScore = 0;
}

void ScoringSystem::EndSession() {
    auto& save = GameDataManager::Instance();
    auto& stats = GameStatistics::Instance();
    save.SetHighscore(sessionScore);
    stats.IncreaseStat(GameStatistics::PLAY_COUNT, 1);
    stats.IncreaseStat(GameStatistics::CUMULATIVE_SCORE, sessionScore);
    // Read back after both increases, so that the average includes this run. It is a whole number:
    // 250 points over 3 plays log 83.
    const int plays = stats.GetStatValue(GameStatistics::PLAY_COUNT);
    const int total = stats.GetStatValue(GameStatistics::CUMULATIVE_SCORE);
    stats.LogGenericStat(GameStatistics::AVG_SCORE, plays > 0 ? total / plays : 0);
    stats.LogMaxStat(GameStatistics::HIGHSCORE, save.GetHighscore());
    combo = sessionScore = m_CheckpointScore = 0;
}

}  // namespace hh
