/*
 * Chooses the colours of a level and keeps them in step with the gates. ApplyPalette gives the
 * shared theme materials their colours, while the other methods deal in BlockColor values: one
 * primary colour, and a list of others that never holds the primary when it is filled. That list
 * is one shared vector, changed in place, so whoever holds the pointer sees each change.
 * OnChangeColor swaps the two roles when the player picks a gate.
 */
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/GameDifficultyManager.h"

namespace hh {
namespace {

constexpr int kLevelsPerPalette = 10;
constexpr int kLevelsPerCorrectedPalette = 5;

}  // namespace

void EnvironmentGenerator::ApplyPalette() {
    const bool isCorrected = ABTestManager::Instance().ColorPaletteV2;
    const auto& palettes = (isCorrected ? m_ColorCorrectionThemeSet : m_ThemeSet).ColorPalettes;
    // Level 25 gives index 2 with the plain palettes and 5 with the corrected ones; the modulo
    // then wraps it, so the list must not be empty.
    const int index = CurrentGame->level / (isCorrected ? kLevelsPerCorrectedPalette : kLevelsPerPalette);
    const TileThemeData& palette = palettes[static_cast<std::size_t>(index) % palettes.size()];
    themeMaterials[0]->color = palette.color1;
    themeMaterials[1]->color = palette.color2;
    themeMaterials[2]->color = palette.color3;
    themeMaterials[3]->color = palette.color4;
}

const MaterialPtr& EnvironmentGenerator::GetMaterialForBlockColor(BlockColor bcol) const {
    if (bcol == BlockColor::Color5) return m_WhiteMaterial;
    const auto index = static_cast<std::size_t>(bcol);
    return themeMaterials[index < themeMaterials.size() ? index : 0];
}

BlockColor EnvironmentGenerator::GetRandomBlockColor() {
    // Walks through the list without touching the generator and makes a draw only once the index
    // has passed the end.
    return bcolIndex < BlockColorsList.size() ? BlockColorsList[bcolIndex++] : Extensions::Random(BlockColorsList);
}

std::vector<BlockColor> EnvironmentGenerator::GetAvailaibleColors(int count, std::vector<BlockColor> exclusions) {
    const auto isExcluded = [&](BlockColor color) { return std::ranges::count(exclusions, color) > 0; };
    std::vector<BlockColor> colors;
    // Each pick joins the exclusions, so no colour comes twice. The second condition ends the loop
    // when no colour is left: asking for three with two of the four excluded returns two. A count
    // of zero or less makes no draw.
    while (std::ssize(colors) < count && !std::ranges::all_of(BlockColorsList, isExcluded)) {
        colors.push_back(KOB_Utilities::GetRandomListValueExlcuding(BlockColorsList, exclusions));
        exclusions.push_back(colors.back());
    }
    return colors;
}

void EnvironmentGenerator::SetAvailableBlockColors(int count, std::vector<BlockColor> mustInclude) {
    *availableBlockColors = mustInclude;
    // `count` includes the colours in `mustInclude`: a count of 3 with one given colour draws two
    // more. The primary is added only after the list has been copied, so it is excluded from the
    // draws without becoming available.
    const int missing = count - static_cast<int>(mustInclude.size());
    mustInclude.push_back(m_Level.currPrimaryColor);
    for (BlockColor color : GetAvailaibleColors(missing, std::move(mustInclude)))
        availableBlockColors->push_back(color);
}

int EnvironmentGenerator::DrawColorChangeInterval() const {
    // A bonus level has a fixed interval and makes no draw.
    if (CurrentGame->isBonusLevel) return minColorChangeStart;
    return Random::Shared().Range(GameDifficultyManager::GetColorChangeMinInterval(CurrentGame->level),
                                  GameDifficultyManager::GetColorChangeMaxInterval(CurrentGame->level) + 1);
}

void EnvironmentGenerator::OnChangeColor(BlockColor color, int sectionID) {
    m_CurrentActiveColor = color;
    if (sectionID != m_Level.m_SectionID || m_Level.m_CurrentColorChangerCount <= 1) return;

    // The player has chosen this section's colour before all of it is built; the rest is laid in that colour.
    m_Level.isGatePassed = true;
    // The old primary takes the place of the chosen colour, so this must run before the primary
    // changes. With primary Color2 and others Color1 and Color3, choosing Color3 leaves Color1 and
    // Color2 as the others.
    std::ranges::replace(*availableBlockColors, color, m_Level.currPrimaryColor);
    m_Level.currPrimaryColor = color;
}

}  // namespace hh
