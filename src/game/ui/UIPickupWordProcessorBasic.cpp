/*
 * Shows the bonus word, its gem reward and its progress as they stand when the component is
 * enabled; a letter picked later appears at the next enable.
 */
#include "game/ui/UIPickupWordProcessorBasic.h"

#include <fmt/core.h>

#include "engine/ui/Graphic.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"

namespace hh {

std::string UIPickupWordProcessorBasic::HighlightLetters(std::string_view word, int count) {
    if (count <= 0) return std::string(word);
    // Clamped, because substr throws when its start lies past the end of the word.
    const std::size_t split = std::min(static_cast<std::size_t>(count), word.size());
    return fmt::format("<color=#00D60AFF>{}</color>{}", word.substr(0, split), word.substr(split));
}

void UIPickupWordProcessorBasic::OnEnable() {
    const std::string word = GameManager::Instance().GetCurrentPickupWord();
    // The saved value is an index, so one more gives the count: index 2 means three letters, which
    // in a five-letter word gives a fill of 0.6.
    const int picked = SaturatingAdd(GameDataManager::Instance().GetPickupWordsData().lastPickedLetterIndex, 1);
    WordText->text = HighlightLetters(word, picked);
    if (RewardAmtText) RewardAmtText->text = std::to_string(word.size() * kGemsPerLetter);
    if (RewardFillImage) RewardFillImage->fillAmount = static_cast<float>(picked) / static_cast<float>(word.size());
}

}  // namespace hh
