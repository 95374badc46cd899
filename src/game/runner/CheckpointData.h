#pragma once

namespace hh {

class DataNode;

/// A checkpoint pays the points since the last one again, by a factor that grows with each.
class CheckpointData {
public:
    CheckpointData() = default;
    explicit CheckpointData(const DataNode& data);

    /// Of track between two checkpoints.
    float distance = 0;

    /// The bonus for `score` points. Raises the factor for the next checkpoint.
    int GetScoreIncrement(float score);
    int CurrentIncrementCount() const { return m_CurrentIncrementCount; }
    void ResetData() { ResetCurrentFactor(); }
    void ResetCurrentFactor();

private:
    float m_Factor = 1;
    int m_IncrementValue = 0;
    float m_CurrentFactor = 1;
    int m_CurrentIncrementCount = 0;
};

}  // namespace hh
