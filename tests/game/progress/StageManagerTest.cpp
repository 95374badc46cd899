/*
 * Checks how a running level number maps to a stage and a place within it, using a small table of
 * its own instead of the shipped one. After the start groups are used up, the pool repeats without
 * end. Winning levels moves the stored position along the same mapping, which the tests compare
 * with the lookup by total level.
 */
#include "game/base/CurrentGame.h"
#include "game/progress/ProgressTest.h"

namespace hh {
namespace {

class StageManagerTest : public ProgressTest {
protected:
    // Start is left to the tests, because the table is read then and one test replaces it again.
    void SetUp() override {
        OverrideAsset("Tuning/Stages.json", R"({
            "startGroup": [{"id": 1, "levels": ["Normal", "Normal", "Bonus"]},
                           {"id": 2, "levels": ["Normal", "Normal", "Normal", "Boss"]}],
            "stagePool": [{"id": 3, "levels": ["Normal", "Normal", "Normal", "Normal", "Bonus"]},
                          {"id": 4, "levels": ["Normal", "Boss"]}]})");
    }

    static StageManager& Stages() { return StageManager::Instance(); }

    /// The level, its stage and its place in that.
    std::array<int, 3> StoredPosition() const {
        const PlayerData player = Stored().playerData.value();
        return {player.Level, player.StageLevel, player.SubLevel};
    }
};

TEST_F(StageManagerTest, PlacesLevelsInTheirStages) {
    Start();
    struct Case {
        int level, stage, subLevel, groupId, poolIndex;
    };
    // The start groups cover levels 1 to 7 and one round of the pool takes 7 levels in 2 stages.
    // Level 14 is therefore the last of the first round, stage 4. Level 700,000,008 comes after
    // 100,000,000 full rounds, which gives stage 2 + 200,000,000 + 1.
    for (const Case& c : {Case{1, 1, 1, 1, 0}, Case{7, 2, 4, 2, 0}, Case{8, 3, 1, 3, 0}, Case{14, 4, 2, 4, 1},
                          Case{15, 5, 1, 3, 0}, Case{700'000'008, 200'000'003, 1, 3, 0}}) {
        const StageDetails details = Stages().GetStageDetailsByTotalLevel(c.level);
        EXPECT_EQ(std::tuple(details.stageLevel, details.subLevel, details.stageGroup->Id(), details.poolIndex),
                  std::tuple(c.stage, c.subLevel, c.groupId, c.poolIndex))
            << c.level;
    }
    // Levels start at 1; anyone passing 0 gets a null stageGroup and has to check for it.
    EXPECT_EQ(Stages().GetStageDetailsByTotalLevel(0).stageGroup, nullptr);
}

TEST_F(StageManagerTest, WinningWalksThroughTheStagesAndMarksTheLevels) {
    Start();
    std::string marks;
    for (int level = 1; level <= 21; ++level) {
        Stages().Initialize();
        marks += CurrentGame->isBossLevel ? 'X' : CurrentGame->isBonusLevel ? '$' : '.';
        Stages().OnLevelComplete();
        const StageDetails next = Stages().GetStageDetailsByTotalLevel(level + 1);
        EXPECT_EQ(StoredPosition(), (std::array{level + 1, next.stageLevel, next.subLevel}));
        EXPECT_EQ(Stored().playerData->GroupID, next.stageGroup->Id());
    }
    EXPECT_EQ(marks, "..$...X....$.X....$.X");

    Stages().OnCheatLevelChange(14);
    EXPECT_EQ(StoredPosition(), (std::array{14, 4, 2}));
}

TEST_F(StageManagerTest, ASubLevelBeyondItsStageCompletesTheStage) {
    // Level 3 is the last of a stage with three levels, so the stored place 9 counts as that last,
    // bonus level, and winning it opens stage 2.
    StartFrom({.playerData = PlayerData{.Level = 3, .SubLevel = 9}});
    Stages().Initialize();
    EXPECT_TRUE(CurrentGame->isBonusLevel);
    Stages().OnLevelComplete();
    EXPECT_EQ(StoredPosition(), (std::array{4, 2, 1}));
}

TEST_F(StageManagerTest, AnEmptyPoolStopsStartUp) {
    OverrideAsset("Tuning/Stages.json", R"({"startGroup": [], "stagePool": []})");
    EXPECT_THROW(Start(), AssetError);
}

}  // namespace
}  // namespace hh
