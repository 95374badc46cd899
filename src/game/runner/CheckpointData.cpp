/*
 * Turns the points scored into a checkpoint bonus with a factor that is read from data and can be
 * put back to its start.
 */
#include "game/runner/CheckpointData.h"

#include "engine/core/DataNode.h"

namespace hh {

CheckpointData::CheckpointData(const DataNode& data)
    : distance(data["distance"].AsPositive()),
      m_Factor(data["factor"].AsFloat(1)),
      m_IncrementValue(data["increment"].AsInt(0)),
      m_CurrentFactor(m_Factor) {}

// With factor 1.5 and increment 1, 100 points pay 50, and the next 100 pay 150.
int CheckpointData::GetScoreIncrement(float score) {
    const float bonus = (m_CurrentFactor - 1) * score;
    m_CurrentFactor += static_cast<float>(m_IncrementValue);
    ++m_CurrentIncrementCount;
    return SaturatingCast<int>(std::nearbyint(bonus));
}

void CheckpointData::ResetCurrentFactor() {
    m_CurrentFactor = m_Factor;
    m_CurrentIncrementCount = 0;
}

}  // namespace hh
