/*
 * Puts the real character on a separate straight road and lays tiles, bars and gaps relative to
 * where it is at the time of the call. `Prepare` has to come first, as it builds the path and the
 * ground that the others rely on. Distances ahead are along z, and `Place` gives the position from
 * the road's start.
 */
#include "support/RunwayTest.h"

#include "content/WorldKit.h"
#include "content/track/RoadKit.h"
#include "game/base/ObjectPool.h"
#include "game/track/SplineHelper.h"
#include "game/ui/UIContinueGameMenu.h"

namespace hh {
namespace {

constexpr float kLength = 3000;

}  // namespace

void RunwayTest::Prepare(const std::string& cohort) {
    publisher.cohort = cohort;
    Boot();
    // A press on the menu would start the run.
    ObjectPool::Instance().ReturnItemToPool(FindActive("UI_MainMenu"));
    const SceneObject& runway =
        Templates::Build("Runway", [](SceneObject& root) { content::AddStraightPath(root, "Path", kLength, kStart); });
    // Begins 10 units behind the start, so that the character does not stand on the edge.
    m_Ground = AddGround(-10, kLength);
    Player().Initialize("Character_1", runway.GetInChildren<SplineHelper>());
    Player().Object().SetPosition(kStart);
    RunFor(0.7);
}

void RunwayTest::Start() {
    Game().StartGame();
    RunFor(1.3);
}

Vec3 RunwayTest::Place() { return Player().Object().Position() - kStart; }

BlockColor RunwayTest::WrongColor() {
    return Player().ActiveColor() == BlockColor::Color1 ? BlockColor::Color2 : BlockColor::Color1;
}

ColorBlock& RunwayTest::LayAhead(float distance, std::optional<BlockColor> color, ColorBlockDetails details) {
    auto& block = ObjectPool::Instance().Take<ColorBlock>(Tags::kColorBlock, "ColorBlock");
    block.Object().SetPosition(Player().Object().Position() + kForward * distance);
    // Colour, width and length replace whatever the caller put in `details`; the other fields go
    // through to `Init`.
    details.mainColor = color.value_or(Player().ActiveColor());
    details.width = 3;
    details.length = 2;
    block.Init(details);
    return block;
}

// `count` must be at least 1, as the wait looks at the last piece.
std::vector<Ref<ColorBlock>> RunwayTest::Collect(int count, ColorBlockHeight height) {
    std::vector<Ref<ColorBlock>> pieces;
    for (int i = 0; i < count; ++i) {
        // No frame runs while laying, so the distances share one origin: three tiles lie at 6, 8.1
        // and 10.2 ahead. The step is just over the tile length of 2.
        pieces.emplace_back(LayAhead(6 + 2.1f * static_cast<float>(i), {}, {.pieceHeight = height}));
    }
    EXPECT_TRUE(RunUntil([&] { return pieces.back()->IsStackPiece(); }));
    RunFor(0.8);
    return pieces;
}

BoxCollider& RunwayTest::BarAhead(float distance, std::string_view tag, float bottom, float top) {
    // Centred on the road whatever the character's x. The default heights 0 and 3 give a centre at
    // 1.5.
    const Vec3 center = kStart + Vec3(0, (bottom + top) / 2, Place().z + distance);
    const auto build = [&](SceneObject& root) {
        root.SetTag(tag);
        content::AddSolid(root, {18, top - bottom, 0.5f}, center);
    };
    return Templates::Build("Bar", build).Require<BoxCollider>();
}

SceneObject& RunwayTest::AddGround(float from, float to) {
    return Templates::Build("Ground", [&](SceneObject& root) {
        root.SetTag(GetTagFor(GameTags::EnvBlock));
        root.SetLayer(Layers::kGround);
        // Four high and centred at -2, so the top surface lies at 0.
        content::AddSolid(root, {18, 4, to - from}, kStart + Vec3(0, -2, (from + to) / 2));
    });
}

// Swaps the ground for two pieces without a frame between. At z 20, a gap of 5 from 10 ahead
// leaves -10 to 30 and 35 to 3000. Only the far piece is remembered, and a later call farther on
// closes this gap, since its near piece starts at -10 again.
void RunwayTest::GapAhead(float distance, float length) {
    m_Ground->SetActive(false);
    AddGround(-10, Place().z + distance);
    m_Ground = AddGround(Place().z + distance + length, kLength);
}

void RunwayTest::Revive() {
    UIContinueGameMenu::onContinueGame.Raise();
    ASSERT_TRUE(RunUntil([] { return Player().CanMove(); }, 2));
}

}  // namespace hh
