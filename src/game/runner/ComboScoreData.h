#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hh {

class DataNode;

inline constexpr std::string_view kScoringTuningPath = "Tuning/Scoring.json";

struct ComboScoreValueData {
    int value = 1;  // the multiplier
    int count = 1;  // how many perfect rows it lasts
};

/// The steps by which perfect rows raise the multiplier. There is always at least one.
class ComboScoreData {
public:
    ComboScoreData() = default;
    explicit ComboScoreData(const DataNode& steps);

    int GetComboStep(int perfectRows) const;
    int GetComboValue(int index) const;
    int MaxValue() const { return m_ComboScoreValue.back().value; }

private:
    std::vector<ComboScoreValueData> m_ComboScoreValue{{}};
};

struct ComboScoreAudio {
    ComboScoreValueData comboScoreValueData;
    std::string clip;  // empty if the step has none
};

/// The sound of each combo step.
struct ComboScoreAudioCollection {
    /// Throws `AssetError`.
    static ComboScoreAudioCollection Load();

    /// The name of the clip for that multiplier, or else the first step's.
    const std::string& GetAudioClipByValue(int value) const;

    std::vector<ComboScoreAudio> comboScoreAudios;
};

}  // namespace hh
