/*
 * Checks the data that tracks are generated from: picking by chance, by level band and by size,
 * parsing the level and obstacle files, and refusing broken tuning data at start-up. The plain
 * tests call the functions directly on small inputs. The last suite changes one piece of text in a
 * real data file, lets the game start and expects a fatal error that names the file and the
 * reason.
 */
#include "engine/core/Resources.h"
#include "game/track/EnvironmentData.h"
#include "game/track/LevelMap.h"
#include "game/track/PlatformData.h"
#include "game/track/RowLaneData.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(GenerationDataTest, AChanceCoversItsUpperBound) {
    // The chances add up along the list: the first entry covers rolls up to 30, the second up to
    // 30 + 60 = 90. A roll of 91 is beyond both and picks nothing.
    const std::vector<ChancedPrefab> entries{{{}, 30}, {{}, 60}};
    EXPECT_EQ(PickByChance(entries, 0), &entries[0]);
    EXPECT_EQ(PickByChance(entries, 30), &entries[0]);
    EXPECT_EQ(PickByChance(entries, 31), &entries[1]);
    EXPECT_EQ(PickByChance(entries, 90), &entries[1]);
    EXPECT_EQ(PickByChance(entries, 91), nullptr);
}

TEST(GenerationDataTest, TheFirstBandThatHoldsTheLevelWins) {
    RowLaneCollectionData lanes;
    // The bands overlap at levels 4 and 5, and level 5 goes to the one listed first. Level 1 is in
    // neither band and gets the fallback group.
    lanes.rowLaneDatas = {{{2, 5}}, {{4, LevelBand::kOpenEnded}}};
    EXPECT_EQ(&lanes.GetRowLanesGroupByLevel(1), &lanes.m_FallbackGroupdata);
    EXPECT_EQ(&lanes.GetRowLanesGroupByLevel(5), &lanes.rowLaneDatas[0]);
    EXPECT_EQ(&lanes.GetRowLanesGroupByLevel(5000), &lanes.rowLaneDatas[1]);
}

TEST(GenerationDataTest, FixedLevelsExpandCountsAndKeepTheLastDefinition) {
    // Level 2 is defined twice, and the second definition replaces the first instead of adding to
    // it, so `Old` is gone. Then 3 roads and 1 gate make four platforms. Tag names, attribute
    // order, comments and unknown attributes make no difference, and a missing type means
    // `Normal`.
    const auto maps = ParseLevelMaps(R"(<?xml version="1.0"?><a>
        <b id="2"><c id="Old"/></b>
        <b id="2"><!-- note --><c count="3" id="Road"/><c type="ColorChanger" id="Gate" other="x"/></b></a>)");
    ASSERT_EQ(maps.size(), 1u);
    const auto& platforms = maps.at(2).platforms;
    ASSERT_EQ(platforms.size(), 4u);
    EXPECT_EQ(platforms[2].prefabName, "Road");
    EXPECT_EQ(platforms[2].platformType, PlatformType::Normal);
    EXPECT_EQ(platforms[3].platformType, PlatformType::ColorChanger);

    // Each text breaks one rule, such as a missing id, a number with trailing letters or an
    // unknown type. The count of 2000000000 fits into a 32-bit int, so it has to be refused for
    // its size and not as an unreadable number.
    for (const char* bad :
         {"", "<a><b id='1'>", "<a><b/></a>", "<a><b id='1x'/></a>", "<a><b id='1'><c count='many'/></b></a>",
          "<a><b id='1'><c count='2000000000'/></b></a>", "<a><b id='1'><c type='Loop'/></b></a>"}) {
        EXPECT_THROW(ParseLevelMaps(bad), std::invalid_argument) << bad;
    }
}

TEST(GenerationDataTest, ObstaclesOfOtherCohortsAreSkipped) {
    // The active cohort is `Shop`. An obstacle with no cohort, or with an empty one, belongs to
    // everybody, so `Blank` stays and only `Theirs` is dropped.
    const ObstacleTables tables = ParseObstacles(R"(<a>
        <b id="3"><c name="All"/><c name="Mine" cohort="Shop"/><c name="Theirs" cohort="PowerUps"/></b>
        <b id="4"><c name="Blank" cohort=""/></b></a>)",
                                                 "Shop");
    EXPECT_THAT(tables.ObstaclesForLevelDict.at(3), ElementsAre("All", "Mine"));
    EXPECT_THAT(tables.AllObstaclesList, ElementsAre("All", "Mine", "Blank"));
    EXPECT_THROW(ParseObstacles(R"(<a><b id="3"><c name=""/></b></a>)", "Shop"), std::invalid_argument);
}

using GroundDataTest = EngineTest;

TEST_F(GroundDataTest, OnlyPatternsThatFitArePicked) {
    EnvironmentData data;
    // The first pattern needs 4 + 6 + 1 = 11 and the second has a building of 20. A space of 10.9
    // therefore holds neither, and 11 holds exactly the first.
    data.buildingPatterns = {{1, {{{}, 4}, {{}, 6}}}, {1, {{{}, 20}}}};
    EXPECT_EQ(data.GetRandomPatternData(10.9f), nullptr);
    // The pick is random, so it is repeated to give the pattern that is too long a chance to show
    // up.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(data.GetRandomPatternData(11), &data.buildingPatterns[0]);
}

// One edit to a data file: `from` is replaced by `to`, and the error has to contain `reason`.
// `name` becomes part of the test name, so it must be unique and made of letters and digits.
struct BadData {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* reason;
};

class BadTrackDataTest : public GameTest, public testing::WithParamInterface<BadData> {};

TEST_P(BadTrackDataTest, StopsStartUpWithTheFileAndTheReason) {
    const BadData& bad = GetParam();
    // Fixed levels are switched on because one of the cases breaks their file.
    publisher.cohort = "FixedLevels";
    Launch();
    std::string text = Resources::Read(bad.file);
    const std::size_t at = text.find(bad.from);
    // If the data file changes and no longer contains `from`, the case stops here instead of
    // running with an unbroken file.
    ASSERT_NE(at, std::string::npos);
    OverrideAsset(bad.file, text.replace(at, std::string_view(bad.from).size(), bad.to));

    // The edited file is in place before start-up goes on, and the game then runs until it gives
    // up.
    EXPECT_TRUE(RunUntil(HasFatalError));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(bad.file), HasSubstr(bad.reason))));
}

// The edits keep the files readable, so that the content is refused and not the syntax. To empty a
// list, the old entries move to an `unused` key, and a minus sign put before the existing number
// makes the health negative.
INSTANTIATE_TEST_SUITE_P(
    Files, BadTrackDataTest,
    testing::Values(
        BadData{"Chances", "Tuning/RowLanes.json", R"("chance": 100)", R"("chance": 90)", "add up to 90"},
        BadData{"EmptyList", "Tuning/Themes.json", R"("default": [)", R"("default": [], "unused": [)", "empty"},
        BadData{"UnknownTemplate", "Tuning/Platforms.json", "PlatformClassic", "Nowhere", "unknown template"},
        BadData{"GateWithoutGates", "Tuning/Platforms.json", "PlatformGate1", "PlatformClassic",
                "no MultiColorChanger"},
        BadData{"NotAPlatform", "Tuning/SpecialPlatforms.json", R"("bigBlocks": [)",
                R"("bigBlocks": ["PlatformEmpty", )", "no ISplinePlatform"},
        BadData{"NotAnEnd", "Tuning/MultiplierChunks.json", R"("ScoreMultiplierEnd")", R"("ScoreMultChunk")",
                "no IChunkEnd"},
        BadData{"WallHealth", "Tuning/MultiplierChunks.json", R"("health": )", R"("health": -)", "wall.health"},
        BadData{"WallResistance", "Tuning/MultiplierChunks.json", R"("resistance": 10)", R"("resistance": 0)",
                "wall.resistance"},
        BadData{"WallWithoutData", "Tuning/MultiplierChunks.json", R"("ScoreMultiplierEnd")", R"("MultiplierWall")",
                "no wall data"},
        BadData{"StandstillBuilding", "Tuning/GroundStrips.json", R"("Building_Farm", "size": 21)",
                R"("Building_Farm", "size": 0)", "size"},
        BadData{"BuildingsStepBack", "Tuning/GroundStrips.json", R"("stepDistance": 4)", R"("stepDistance": -30)",
                "stepDistance"},
        BadData{"NoBosses", "Tuning/Bosses.json", R"("bosses": [)", R"("bosses": [], "unused": [)", "empty"},
        BadData{"FixedLevelTemplate", "Levels/FixedLevels.xml", "PlatformClassic", "Nowhere", "unknown template"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hh
