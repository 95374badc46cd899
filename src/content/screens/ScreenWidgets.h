#pragma once

#include "content/ui/UIKit.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/PoolItem.h"

namespace hh {
class UIGemFragments;
class UILevelsBar;
}  // namespace hh

/// The game's own elements that several screens show.
namespace hh::content {

/// For a template that is not needed in every session, or not soon.
inline constexpr PoolSettings kMadeOnDemand{.minCount = 0};

/// The icons of the two balances, for things to fly to.
struct Balances {
    SceneObject& coins;
    SceneObject& gems;
};
/// In the top right corner, at the same place on every screen.
Balances AddBalances(SceneObject& page);

UILevelsBar& AddLevelsBar(SceneObject& parent, const Vec2& anchor, const Vec2& offset);

/// In the middle of `parent`.
UIGemFragments& AddGemFragments(SceneObject& parent);
/// Makes the label show that statistic.
void ShowStatistic(Text& label, std::string_view statId);

/// Particles in canvas units.
ParticleSystem& AddUIEffect(SceneObject& parent, std::string name, ParticleSettings settings,
                            const Place& place = Centered(Vec2(0)));
/// One burst of stars that reach about `reach` units.
ParticleSettings StarBurst(int count, float reach, const Color& color = Theme::kGold);
/// One burst that fills the screen.
ParticleSettings ConfettiBurst();

}  // namespace hh::content
