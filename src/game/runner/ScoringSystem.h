#pragma once

#include "game/base/KOB_JY_Singleton.h"
#include "game/runner/CheckpointData.h"
#include "game/runner/ComboScoreData.h"

namespace hh {

struct PowerUpData;

/// The score of the run in play, with its combo, double score and checkpoint bonus. Scores saturate.
class ScoringSystem : public KOB_JY_Singleton<ScoringSystem>, public IInitCallBack {
public:
    static inline Event<> onScoreUpdated;
    /// The new multiplier, and whether to show it.
    static inline Event<int, bool> onPerfectScore;
    /// The points added, and whether to show them.
    static inline Event<int, bool> onNormalScore;

    void Init(Action callBack) override;

    /// Adds `amt` times the multiplier. A perfect row raises the multiplier for what comes after it.
    void IncreaseScore(int amt, bool show, bool isPerfect);
    void DecreaseScore(int amt);
    void SetSessionScore(int score);
    /// Counts the run in the best score and the statistics, and clears its score.
    void EndSession();

    int SessionScore() const { return sessionScore; }
    int GetCombo() const { return combo; }
    int ComboStep() const { return m_ComboStep; }
    /// The multiplier of the last combo step.
    int MaxValue() const { return m_ComboScoreData.MaxValue(); }
    /// The level generator spaces the checkpoints by it.
    CheckpointData& Checkpoints() { return m_CheckpointData; }

private:
    int CurrentMultiplier() const;
    void OnWrongStackPieceHit();
    void PowerUpsManager_onPowerUpStatus(const PowerUpData& data, bool status);
    void OnCheckpointReached();

    ComboScoreData m_ComboScoreData;
    CheckpointData m_CheckpointData;
    int sessionScore = 0;
    int m_CheckpointScore = 0;
    int combo = 0;
    int m_ComboStep = 0;
    int m_ComboMultiplier = 1;  // before double score
    bool x2PowerUpActive = false;
};

}  // namespace hh
