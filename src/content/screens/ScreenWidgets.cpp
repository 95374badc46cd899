/*
 * Assembles small canvas elements and hands back the component or icon that the calling screen
 * must keep. Each builder adds a node under its parent, puts a behaviour on it and fills in the
 * references that the behaviour works with. The two burst functions make no object: they return
 * settings, which a caller may still change before AddUIEffect turns them into a particle system.
 */
#include "content/screens/ScreenWidgets.h"

#include "game/ui/UICurrencyReader.h"
#include "game/ui/UIGemFragments.h"
#include "game/ui/UILevelsBar.h"
#include "game/ui/UIWidgets.h"
#include "game/ui/UnscaledTimeParticle.h"

namespace hh::content {

namespace {

constexpr int kGemFragments = 14;

// `x` places the pill's centre, measured from the right edge. Coins at -208 and 320 wide end 368
// from the edge, and gems at -533 and 250 wide begin at 408, which leaves a gap of 40.
SceneObject& AddBalance(SceneObject& page, std::string name, VirtualAssets::VID currency, std::string_view icon,
                        float x, float width) {
    Text& amount = AddPriceTag(page, std::move(name), "0", At(Anchor::kTopRight, {x, -112}, {width, 92}), icon);
    // AddPriceTag returns the text, so the pill that holds it is reached through the text's
    // parent.
    SceneObject& pill = *amount.Object().Parent();
    auto& reader = pill.Add<UICurrencyReader>();
    reader.Amount = amount;
    reader.CurrencyID = currency;
    // The icon is looked up by its name, so this depends on the price tag naming that object after
    // `icon`.
    return *pill.FindDescendant(icon);
}

}  // namespace

Balances AddBalances(SceneObject& page) {
    return {AddBalance(page, "CoinBalance", VirtualAssets::VID::Coins, "Coin", -208, 320),
            AddBalance(page, "GemBalance", VirtualAssets::VID::Gems, "Gem", -533, 250)};
}

UILevelsBar& AddLevelsBar(SceneObject& parent, const Vec2& anchor, const Vec2& offset) {
    SceneObject& node = AddNode(parent, "LevelsBar", At(anchor, offset, {800, 120}));
    auto& bar = node.Add<UILevelsBar>();
    bar.FillImg = AddFillBar(node, "Track", Centered({800, 40}));
    bar.LevelsParent = AddNode(node, "Tiles");
    return bar;
}

UIGemFragments& AddGemFragments(SceneObject& parent) {
    SceneObject& node = AddNode(parent, "Fragments", Centered(Vec2(0)));
    for (int i = 0; i < kGemFragments; ++i) AddIcon(node, "Gem", Centered(Vec2(96)));
    auto& fragments = node.Add<UIGemFragments>();
    // Called after the loop, when the icons are already children of the node.
    fragments.LoadGems();
    return fragments;
}

void ShowStatistic(Text& label, std::string_view statId) {
    auto& reader = label.Object().Add<UIStatValue>();
    reader.StatID = statId;
    reader.statValueText = label;
}

ParticleSystem& AddUIEffect(SceneObject& parent, std::string name, ParticleSettings settings, const Place& place) {
    SceneObject& node = AddNode(parent, std::move(name), place);
    // Overrides whatever the caller set. `settings` is a copy, so the caller's own stays as it
    // was.
    settings.worldSpace = false;
    auto& effect = node.Add<ParticleSystem>(std::move(settings));
    node.Add<UIParticles>();
    node.Add<UnscaledTimeParticle>();
    return effect;
}

// Ring, speed and size grow with `reach`. A reach of 320 gives a ring of 64 and speeds from 384 to
// 896. The fixed 16 and 24 keep the stars of a small burst from shrinking to specks.
ParticleSettings StarBurst(int count, float reach, const Color& color) {
    return {.burst = count,
            .emitter = ParticleSettings::Emitter::Ring,
            .radius = reach * 0.2f,
            .lifetime = {0.5f, 0.8f},
            .speed = {reach * 1.2f, reach * 2.8f},
            .size = {reach * 0.08f + 16, reach * 0.14f + 24},
            .spin = {-240, 240},
            .drag = 2.5f,
            .look = ParticleSettings::Look::Star,
            .palette = {color, color, kWhite},
            .sizeOverLife = {{0, 1}, {1, 0.3f}}};
}

ParticleSettings ConfettiBurst() {
    return {.burst = 110,
            .emitter = ParticleSettings::Emitter::Ring,
            .radius = 120,
            .lifetime = {1.6f, 2.6f},
            .speed = {400, 1700},
            .size = {22, 38},
            .spin = {-400, 400},
            .acceleration = {0, -1100, 0},
            .drag = 2,
            .look = ParticleSettings::Look::Confetti,
            .palette = {Theme::kGold, Theme::kRed, Theme::kGreen, Theme::kBlue, Theme::kPurple, kWhite}};
}

}  // namespace hh::content
