/*
 * Lays coloured lanes on a straight path and checks which tiles stand where, in which colour and
 * height. A test edits `details` and `shape`, then `Begin` hands them to a new generator and `Lay`
 * also steps the game until the tiles are down. `Shown` turns the tiles into a map of lanes that
 * the matchers can compare. Later tests raise the gate, revive and fever events, or send tiles
 * back to the pool, and check which lanes react.
 */
#include <map>

#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"
#include "game/track/ColorChanger.h"
#include "game/track/ColorLaneGenerator.h"
#include "game/track/SplineHelper.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using enum BlockColor;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

constexpr int kSection = 77;

class ColorLaneGeneratorTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    /// A builder on a straight path of its own, `z` ahead of the character.
    ColorLaneGenerator& Begin(float z = 0) {
        // The path and `PatternSpline` are set while the object is being built, so they are in
        // place before `Init` runs. The path is 100 long, which leaves room for the rows that
        // these tests lay.
        SceneObject& root = Templates::Build("Lanes", [&](SceneObject& object) {
            object.SetLocalPosition({0, 0, z});
            auto& path = object.Add<SplineHelper>();
            path.spline = object.Add<Spline>(std::vector{SplinePoint::At({}, 18), SplinePoint::At({0, 0, 100}, 18)});
            object.Add<ColorLaneGenerator>().PatternSpline = path;
        });
        auto& lanes = root.Require<ColorLaneGenerator>();
        // `details` and `shape` are passed on here, so a test has to edit them before it calls
        // `Begin` or `Lay`.
        lanes.Init(details, {.fallbackRowLaneData = shape});
        return lanes;
    }

    ColorLaneGenerator& Lay(float z = 0) {
        ColorLaneGenerator& lanes = Begin(z);
        // Tiles may be laid over several steps: a platform numbered 9 has 8 tiles after 8 steps.
        // Later platforms and single lanes therefore get 50 steps, while an early platform with
        // several lanes is complete after one.
        Step(details.platformNumber > 4 || details.columnCount == 1 ? 50 : 1);
        return lanes;
    }

    /// The colours that each lane shows, nearest row first, by the lane's x.
    static std::map<int, std::vector<BlockColor>> Shown(const ColorLaneGenerator& lanes) {
        std::map<int, std::vector<BlockColor>> shown;
        for (const ColorBlock* tile : lanes.Tiles()) {
            // Rounding puts tiles of one lane under one key in spite of small float errors, and
            // the map sorts the lanes from left to right. The order within a lane is that of
            // `Tiles()`.
            shown[RoundToInt(tile->Object().Position().x)].push_back(tile->GetActiveColor());
        }
        return shown;
    }

    static auto Lane(int x, std::size_t tiles, BlockColor color) { return Pair(x, std::vector(tiles, color)); }

    // The defaults give positions that the tests rely on. Lane centres are columnWidth +
    // columnDistance = 4 apart, so four lanes stand at -6, -2, 2 and 6. Half of the padding, 10,
    // comes before the first row, and rows are 3 apart, so five rows reach from 10 to 10 + 4 * 3 =
    // 22.
    ColorLaneDetails details{
        .platformNumber = 2,
        .platformType = PlatformType::Normal,
        .rowCount = 5,
        .columnCount = 4,
        .rowDistance = 3,
        .columnDistance = 1,
        .columnWidth = 3,
        .rowLength = 2,
        .otherColors = std::make_shared<std::vector<BlockColor>>(std::vector{Color2, Color3, Color4}),
        .totalPadding = 20,
        .sectionID = kSection};
    RowLaneData shape;
};

TEST_F(ColorLaneGeneratorTest, OnlyTheMainLaneIsFullLengthAndTall) {
    shape = {.minRowCountFactor = 0.5f, .maxRowCountFactor = 0.5f, .height = ColorBlockHeight::Large};
    const ColorLaneGenerator& lanes = Lay();
    // Two and a half rows round to the even number.
    EXPECT_THAT(Shown(lanes),
                ElementsAre(Lane(-6, 2, Color4), Lane(-2, 2, Color2), Lane(2, 5, Color1), Lane(6, 2, Color3)));

    // The five tiles of the main lane come first, so 0 and 4 are its two ends and 5 already
    // belongs to a shorter lane.
    const auto tiles = lanes.Tiles();
    EXPECT_NEAR(tiles[0]->Object().Position().z, 10, 0.05f);
    EXPECT_NEAR(tiles[4]->Object().Position().z, 22, 0.05f);
    EXPECT_TRUE(tiles[0]->IsFirstBlock() && tiles[4]->IsLastBlock());
    EXPECT_EQ(tiles[4]->GetPieceHeight(), ColorBlockHeight::Large);
    EXPECT_EQ(tiles[5]->GetPieceHeight(), ColorBlockHeight::Default);
}

TEST_F(ColorLaneGeneratorTest, TheKindOfLevelAndPlatformDecidesTheLanes) {
    details.isTutorial = true;
    EXPECT_THAT(Shown(Lay()), ElementsAre(Lane(2, 5, Color1)));

    // Each flag is cleared before the next kind is tried, since `details` is shared by the whole
    // test.
    details.isTutorial = false;
    details.isBonusPlatform = true;
    EXPECT_THAT(Shown(Lay()), testing::AllOf(SizeIs(4), Each(Pair(testing::_, Each(Color1)))));

    details.isBonusPlatform = false;
    details.platformType = PlatformType::Deceiving;
    const auto deceiving = Shown(Lay());
    // An assert, because `at(2)` below needs that lane to exist.
    ASSERT_THAT(deceiving, SizeIs(3));
    EXPECT_TRUE(deceiving.contains(2) && deceiving.contains(-6));
    EXPECT_NE(deceiving.at(2)[0], Color1);
    // All lanes show the same colour, and it is a wrong one, so no lane gives the right answer
    // away.
    EXPECT_THAT(deceiving, Each(Pair(testing::_, deceiving.at(2))));

    details.otherColors = std::make_shared<std::vector<BlockColor>>();
    EXPECT_THAT(Shown(Lay()), Each(Pair(testing::_, Each(Color1)))) << "there is no wrong colour to take";

    details.platformType = PlatformType::Obstacle;
    EXPECT_THAT(Shown(Lay()), SizeIs(0));
}

TEST_F(ColorLaneGeneratorTest, ASingleLaneSetsItsWrongRunOffWithFreeSlots) {
    details.platformType = PlatformType::SingleLaneMultiColor;
    details.columnCount = 1;
    details.rowCount = 6;
    EXPECT_THAT(Shown(Lay()), ElementsAre(Lane(0, 6, Color1)));

    details.singleLaneDetails = {3, 3, 2, 2};
    const ColorLaneGenerator& lanes = Lay();
    // The index is the x of the only lane, not a position in a list.
    EXPECT_THAT(Shown(lanes)[0], ElementsAre(Color1, Color1, Color2, Color2, Color1, Color1));
    std::vector<int> slots;
    // Turns a distance back into a row slot: z = 19 gives (19 - 10) / 3 = 3. Six tiles spread over
    // eight slots, with 2 and 6 left empty.
    for (const ColorBlock* tile : lanes.Tiles()) slots.push_back(RoundToInt((tile->Object().Position().z - 10) / 3));
    EXPECT_THAT(slots, ElementsAre(0, 1, 3, 4, 5, 7));
}

TEST_F(ColorLaneGeneratorTest, WhiteTilesTakeTheColorOfTheirOwnSectionsGate) {
    details.isWhite = true;
    details.columnCount = 3;
    const ColorLaneGenerator& lanes = Lay();
    // A gate of the next section comes first and must leave the tiles white, here `Color5`.
    ColorChanger::onChangeColor.Raise(Color3, kSection + 1);
    EXPECT_THAT(Shown(lanes), Each(Pair(testing::_, Each(Color5))));

    ColorChanger::onChangeColor.Raise(Color3, kSection);
    // The chosen colour goes to a single lane and the other lanes take different ones, so one lane
    // still matches the character.
    EXPECT_THAT(Shown(lanes), ElementsAre(Lane(-4, 5, Color2), Lane(0, 5, Color3), Lane(4, 5, Color1)));
}

TEST_F(ColorLaneGeneratorTest, TilesLaidAfterTheGateWasPassedMatchTheirLane) {
    details.isWhite = true;
    details.platformNumber = 9;
    const ColorLaneGenerator& lanes = Begin();
    // Eight steps lay 8 of the 20 tiles. The gate is passed in between, and the 12 laid afterwards
    // have to take the colour that their lane already got.
    Step(8);
    ASSERT_THAT(lanes.Tiles(), SizeIs(8));
    ColorChanger::onChangeColor.Raise(Color3, kSection);
    Step(20);

    std::vector<std::vector<BlockColor>> shown;
    for (const auto& [x, colors] : Shown(lanes)) shown.push_back(colors);
    // Unordered, because the test does not fix which lane gets which colour, only that a lane has
    // one colour throughout.
    EXPECT_THAT(shown, testing::UnorderedElementsAre(std::vector(5, Color1), std::vector(5, Color2),
                                                     std::vector(5, Color3), std::vector(5, Color4)));
}

TEST_F(ColorLaneGeneratorTest, FeverAndReviveRecolorOnlyWithinTheirReach) {
    // With the 10 of padding, the tiles stand at 110 to 122, 310 to 322 and 410 to 422. A revive
    // with a distance of 150 thus covers just the first set, and fever covers the second but not
    // all of the third.
    const ColorLaneGenerator& near = Lay(100);
    const ColorLaneGenerator& middle = Lay(300);
    const ColorLaneGenerator& far = Lay(400);
    const auto isAllPrimary = [](const ColorLaneGenerator& lanes) {
        return std::ranges::all_of(lanes.Tiles(),
                                   [](const ColorBlock* tile) { return tile->GetActiveColor() == Color1; });
    };

    GameManager::onRevive.Raise({.distanceInvolved = 150});
    EXPECT_TRUE(isAllPrimary(near));
    EXPECT_FALSE(isAllPrimary(middle));
    GameManager::onFeverMode.Raise(true);
    EXPECT_TRUE(isAllPrimary(middle));
    EXPECT_FALSE(isAllPrimary(far));
}

TEST_F(ColorLaneGeneratorTest, ATileThatWasReusedElsewhereIsLeftAlone) {
    ColorLaneGenerator& first = Lay();
    // The tiles go back to the pool while `first` still lists them, so `second` can be built from
    // the same objects.
    for (ColorBlock* tile : first.Tiles()) ObjectPool::Instance().ReturnItemToPool(&tile->Object());
    const ColorLaneGenerator& second = Lay(1000);
    const auto before = Shown(second);

    // Both calls go through the old list of `first` and must skip tiles that now serve another
    // generator.
    first.ChangeAllNonStackPiecesToPrimary();
    first.ResetToDefaults();
    EXPECT_EQ(Shown(second), before);
}

}  // namespace
}  // namespace hh
