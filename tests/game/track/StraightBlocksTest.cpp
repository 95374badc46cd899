/*
 * Checks how straight blocks of the track are laid out, coloured, recoloured and handed back to
 * the pool. A test edits the shared `details` first, then Lay takes a block from the pool, places
 * it beside the track and initializes it from them. Places and Colors read the pieces in the order
 * in which the block lists them, so the expected lists fix that order as well. The later tests
 * raise game events, move objects out of range, or compare the pool's counts and idle flags.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/progress/GameDataManager.h"
#include "game/runner/ColorBlock.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/blocks/EnvBlock.h"
#include "game/track/blocks/HitStack.h"
#include "game/track/blocks/Platform.h"
#include "support/FlowTest.h"

namespace hh::blocks {
namespace {

using enum BlockColor;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class StraightBlocksTest : public FlowTest {
protected:
    void SetUp() override { Boot(); }

    /// Beside the track, and level with the waiting character unless `z` says otherwise.
    template <class Block = Platform>
    Block& Lay(std::string_view name = "LaneBlock", float z = 0) {
        auto& block = ObjectPool::Instance().Take<Block>(GameTags::Misc, name);
        // The place is set before Initialize, and the 30 frames afterwards are enough for a block
        // out of range to go back to the pool, so the reference returned may be to an idle item.
        block.Object().SetPosition({100, 0, Game().LocalPlayer()->Position().z + z});
        block.Initialize(details);
        Step(30);
        return block;
    }

    static std::vector<float> Places(const Platform& block, int axis) {
        std::vector<float> places;
        // Local positions keep the expected numbers free of where Lay put the block.
        for (const ColorBlock* piece : block.Pieces()) places.push_back(piece->Object().LocalPosition()[axis]);
        return places;
    }

    static std::vector<BlockColor> Colors(const Platform& block) {
        std::vector<BlockColor> colors;
        for (const ColorBlock* piece : block.Pieces()) colors.push_back(piece->GetActiveColor());
        return colors;
    }

    static bool IsIdle(const Component& component) { return component.Object().Require<PoolItem>().IsIdle(); }

    EnvBlockDetails details{.platformNumber = 1,
                            .platformType = PlatformType::Normal,
                            .rowCount = 1,
                            .columnCount = 3,
                            .rowDistance = 2,
                            .ColumnDistance = 1,
                            .columnWidth = 3,
                            .rowLength = 2,
                            .mandatoryBCol = Color2,
                            .otherColors = {Color3, Color4}};
};

TEST_F(StraightBlocksTest, RowsAndColumnsAreCentredAndTakeTheColoursInTurn) {
    // The pitch is columnWidth + ColumnDistance = 3 + 1 = 4, and the middle column comes first: 0,
    // -4, 4.
    EXPECT_THAT(Places(Lay(), 0), ElementsAre(0, -4, 4));

    details.columnCount = 4;
    const Platform& wide = Lay();
    // An even count leaves the centre line empty: the inner pair lies half a pitch out at 2 and
    // -2, the outer pair one pitch further. The fourth piece starts the colours over at Color2.
    EXPECT_THAT(Places(wide, 0), ElementsAre(2, -2, 6, -6));
    EXPECT_THAT(Colors(wide), ElementsAre(Color2, Color3, Color4, Color2));

    details.columnCount = 1;
    details.rowCount = 5;
    EXPECT_THAT(Places(Lay(), 2), ElementsAre(-4, -2, 0, 2, 4));
}

TEST_F(StraightBlocksTest, TutorialDeceivingAndBonusBlocksChangeTheLanes) {
    details.isTutorial = true;
    // A tutorial block has one piece, even though columnCount is still 3.
    EXPECT_THAT(Colors(Lay()), ElementsAre(Color2));

    details.isTutorial = false;
    details.isDeceiving = true;
    details.otherColors = {Color4};
    // A deceiving block has two pieces and leaves the mandatory colour out, unless there is no
    // other colour to use, as in the next case.
    EXPECT_THAT(Colors(Lay()), ElementsAre(Color4, Color4));
    details.otherColors.clear();
    EXPECT_THAT(Colors(Lay()), ElementsAre(Color2, Color2));

    details.isDeceiving = false;
    details.isBonusPlatform = true;
    details.otherColors = {Color4};
    const Platform& bonus = Lay();
    EXPECT_THAT(Colors(bonus), ElementsAre(Color2, Color2, Color2));
    // A bonus block keeps its three pieces but puts them all at one place across the track, and
    // ignores Color4.
    EXPECT_THAT(Places(bonus, 0), Each(Places(bonus, 0).front()));
}

TEST_F(StraightBlocksTest, ASingleLaneSetsItsWrongColourOffWithGaps) {
    details.platformType = PlatformType::SingleLaneMultiColor;
    details.rowCount = 8;
    details.singleLaneDetails = {3, 3, 2, 2};
    const Platform& block = Lay();
    EXPECT_THAT(Colors(block), ElementsAre(Color2, Color2, Color3, Color3, Color2, Color2, Color3, Color3));
    // Rows in a run are 2 apart and each change of colour adds 2 more, so the step from -6 goes to
    // -2. The gaps push the later rows forward; the first row stays at -8.
    EXPECT_THAT(Places(block, 2), ElementsAre(-8, -6, -2, 0, 4, 6, 10, 12));
}

TEST_F(StraightBlocksTest, FeverAndReviveRecolourOnlyTheBlocksInReach) {
    const Platform& near = Lay();
    const Platform& further = Lay("LaneBlock", 200);
    const Platform& far = Lay("LaneBlock", 400);

    // The revive has to come first: the fever reaches 200 ahead, so after it the second block
    // could no longer show that a revive of 150 had spared it.
    GameManager::onRevive.Raise({.distanceInvolved = 150});
    EXPECT_THAT(Colors(near), Each(Color2));
    EXPECT_THAT(Colors(further), ElementsAre(Color2, Color3, Color4));

    GameManager::onFeverMode.Raise(true);
    EXPECT_THAT(Colors(further), Each(Color2));
    EXPECT_THAT(Colors(far), ElementsAre(Color2, Color3, Color4));
}

TEST_F(StraightBlocksTest, APassedBlockGoesBackWithAllThatItLaid) {
    RunFor(2);  // the track's own tiles are laid by now
    // The count is a baseline, so it must not be taken while the track is still laying tiles of
    // its own.
    const int inUse = ObjectPool::Instance().CountInUse();
    for (const auto type : {PlatformType::Normal, PlatformType::ColorChanger, PlatformType::BigBlock}) {
        details.platformType = type;
        const Platform& block = Lay("LaneBlock", -79);
        EXPECT_EQ(block.GetSize(), Vec3(18, 2, 60));
        EXPECT_FLOAT_EQ(block.GetZOffset(), -79);
        // The block itself counts as one, so a colour changer laid one more object and the other
        // two types laid three.
        EXPECT_EQ(ObjectPool::Instance().CountInUse() - inUse, type == PlatformType::ColorChanger ? 2 : 4);

        // From -79 to -81 crosses the limit behind the character, and a single frame must then
        // return the block and its pieces together.
        block.Object().SetPosition(block.Object().Position() - kForward * 2.0f);
        Step();
        EXPECT_EQ(ObjectPool::Instance().CountInUse(), inUse);
    }

    EXPECT_FALSE(IsIdle(Lay<EnvBlock>("PlainBlock", -79)));
    EXPECT_TRUE(IsIdle(Lay<EnvBlock>("PlainBlock", -81)));
    EXPECT_FALSE(IsIdle(Lay<SpecialPlatform>("SpecialBlock", -39)));
    EXPECT_TRUE(IsIdle(Lay<SpecialPlatform>("SpecialBlock", -41)));
}

TEST_F(StraightBlocksTest, TwoRoadSkinsLowerAPlainBlock) {
    auto& block = Lay<EnvBlock>("PlainBlock");
    const float usual = block.BoundsGO->LocalPosition().y;
    for (const auto& [skin, drop] : {std::pair("Platform_3", 0.25f), {"Platform_6", 0.25f}, {"Platform_2", 0.0f}}) {
        GameDataManager::Instance().SetCurrentSelectedPlatform(skin);
        block.Initialize(details);
        // Initialize runs on the same block each time, so the drop must be taken from the usual
        // height: a second lowering skin gives 0.25 again, not 0.5, and the last one restores the
        // height.
        EXPECT_EQ(block.BoundsGO->LocalPosition().y, usual - drop) << skin;
    }
}

TEST_F(StraightBlocksTest, AHitStackIsLetGoWhenCompleteAndNeverTakesAnothersObjects) {
    details.platformType = PlatformType::HitStack;
    details.hitStackDetails = {Color3, "HitStackCube", 2, 2, 3, 2, 1, 4};
    Platform& first = Lay();
    const auto cubes = EnvironmentGenerator::Instance().Object().GetAllInChildren<HitStackObject>();
    ASSERT_THAT(cubes, SizeIs(12));
    const SceneObject& last = cubes.back()->Object();
    // The cubes are under physics by now, hence a tolerance instead of an exact place.
    EXPECT_LT(glm::distance(last.Position() - first.Object().Position(), Vec3(-1, 1, 4)), 0.2f);
    EXPECT_FALSE(last.Require<RigidBody>().IsKinematic());

    auto& gate = ObjectPool::Instance().Take<ColorChanger>(Tags::kColorChanger, "ColorChanger");
    gate.ChangeColor(Color1);
    // Four ahead is the depth of the last cube, so the gate recolours that one while the first
    // keeps Color3.
    gate.Object().SetPosition(first.Object().Position() + kForward * 4.0f);
    Step(5);
    const auto materialOf = [](const HitStackObject* cube) {
        return cube->Object().GetInChildren<MeshRenderer>()->material;
    };
    EXPECT_EQ(materialOf(cubes.back()), EnvironmentGenerator::Instance().GetMaterialForBlockColor(Color1));
    EXPECT_EQ(materialOf(cubes.front()), EnvironmentGenerator::Instance().GetMaterialForBlockColor(Color3));

    HitStackObject& fallen = *cubes.front();
    // Far below the track a cube goes back to the pool by itself, which leaves it free for the
    // next stack.
    fallen.Object().SetPosition({100, -60, 0});
    Step(3);
    ASSERT_TRUE(IsIdle(fallen));
    Lay("LaneBlock", 100);
    // The first stack lets go of what it still holds. It must have forgotten the fallen cube, or
    // this would take it away from the second stack.
    first.Object().Require<HitStack>().Init({});
    EXPECT_TRUE(IsIdle(*cubes.back()));
    EXPECT_FALSE(IsIdle(fallen)) << "it belongs to the second stack now";
}

}  // namespace
}  // namespace hh::blocks
