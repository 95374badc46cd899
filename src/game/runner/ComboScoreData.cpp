/*
 * Finds the multiplier step for a run of perfect rows, and the sound that goes with a multiplier.
 * Both tables read their steps through ReadStep(), so a missing value or count means 1 in either.
 */
#include "game/runner/ComboScoreData.h"

#include "engine/core/DataNode.h"
#include "engine/core/Resources.h"

namespace hh {
namespace {

ComboScoreValueData ReadStep(const DataNode& step) { return {step["value"].AsInt(1), step["count"].AsInt(1)}; }

}  // namespace

ComboScoreData::ComboScoreData(const DataNode& steps) {
    // The member starts out with a default step, which must not stay in front of the loaded ones.
    m_ComboScoreValue.clear();
    for (const DataNode& step : steps.NonEmptyItems()) m_ComboScoreValue.push_back(ReadStep(step));
}

// With counts 2 and 3, rows 0 and 1 give step 0, and 2 to 4 give step 1. From 5 on the last step
// stays.
int ComboScoreData::GetComboStep(int perfectRows) const {
    int step = 0;
    for (const ComboScoreValueData& entry : m_ComboScoreValue) {
        perfectRows -= entry.count;
        if (perfectRows < 0) return step;
        ++step;
    }
    return step - 1;
}

int ComboScoreData::GetComboValue(int index) const {
    return m_ComboScoreValue.at(static_cast<std::size_t>(index)).value;
}

ComboScoreAudioCollection ComboScoreAudioCollection::Load() {
    ComboScoreAudioCollection collection;
    for (const DataNode& step : DataNode::Load(kScoringTuningPath)["combo"].NonEmptyItems()) {
        std::string clip;
        if (step.Has("clip")) {
            clip = step["clip"].AsString();
            if (!Resources::Find("Audio/" + clip + ".wav")) step["clip"].Fail("there is no such sound in Audio/");
        }
        collection.comboScoreAudios.push_back({ReadStep(step), std::move(clip)});
    }
    return collection;
}

const std::string& ComboScoreAudioCollection::GetAudioClipByValue(int value) const {
    const auto match = std::ranges::find(comboScoreAudios, value,
                                         [](const ComboScoreAudio& audio) { return audio.comboScoreValueData.value; });
    return match == comboScoreAudios.end() || match->clip.empty() ? comboScoreAudios.at(0).clip : match->clip;
}

}  // namespace hh
