/*
 * Deals colours to a row of gates in shuffled order, and turns them all to the primary colour when
 * fever mode starts with the player near enough. `Init` has to run before that, since it stores
 * the primary colour.
 */
#include "game/track/MultiColorChanger.h"

#include "game/base/KOB_Utilities.h"
#include "game/flow/GameManager.h"
#include "game/track/ColorChanger.h"

namespace hh {

void MultiColorChanger::OnCreate() { m_AuthoredOrder = m_ColorChangers; }

void MultiColorChanger::OnEnable() { Listen(GameManager::onFeverMode, &MultiColorChanger::GameManager_onFeverMode); }

void MultiColorChanger::Init(BlockColor primaryColor, const std::vector<BlockColor>& otherColors, int sectionID) {
    m_PrimaryColor = primaryColor;
    // Shuffling on from this copy's last use would make the result depend on more than the level's draws.
    m_ColorChangers = m_AuthoredOrder;
    // Swaps each position in turn with a randomly picked one, possibly itself.
    for (auto& gate : m_ColorChangers) std::swap(gate, Extensions::Random(m_ColorChangers));

    std::vector<BlockColor> colors{primaryColor};
    colors.insert(colors.end(), otherColors.begin(), otherColors.end());
    // With three colours, five gates take colours 0, 1, 2, 0 and 1.
    for (std::size_t i = 0; i < m_ColorChangers.size(); ++i) {
        m_ColorChangers[i]->Init(colors[i % colors.size()], sectionID);
    }
}

void MultiColorChanger::GameManager_onFeverMode(bool isOn) {
    const auto& game = GameManager::Instance();
    const auto reach = static_cast<float>(game.GetFeverModeParams().totalDistancetoBeInvolved);
    if (!isOn || game.GetPlayerDistance(Object().Position()) > reach) return;
    for (const auto& gate : m_ColorChangers) gate->ChangeColor(m_PrimaryColor);
}

}  // namespace hh
