/*
 * Boots the game with small tuning tables in place of the real ones and checks which platforms,
 * gates and obstacles the two pickers hand out. The tables have to be overridden before Boot.
 * Level number, bonus and boss flags in CurrentGame steer the choice, and the pickers keep counts
 * between calls, so the order of picks, wins and level changes matters in each test.
 */
#include <fmt/core.h>

#include "engine/storage/Settings.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/track/PlatformManager.h"
#include "game/track/SpecialPlatformsManager.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlatformPickersTest : public GameTest {
protected:
    /// Boots with a table that always offers a curve under these limits, and has gates from level 2.
    void BootWithCurve(std::string_view limits) {
        // The same collection serves as the default and as the risk-reward table. The limits are
        // spliced in after a trailing comma inside the curve's entry, so they must be at least one
        // valid JSON member and cannot be empty.
        const std::string collection = R"({
            "platformGroups": [{"startLevel": 1, "endLevel": -1, "platforms": [{"kind": "curve", "chance": 100}]}],
            "gateGroups": [{"startLevel": 2, "endLevel": -1, "platforms": [{"kind": "double", "chance": 100}]}],
            "fallbackGate": "single"})";
        OverrideAsset("Tuning/Platforms.json", R"({"fallback": "plain", "kinds": {
            "plain": {"type": "Normal", "prefabs": [{"prefab": "PlatformClassic", "chance": 100}]},
            "single": {"type": "ColorChanger", "prefabs": [{"prefab": "PlatformGate1", "chance": 100}]},
            "double": {"type": "ColorChanger", "prefabs": [{"prefab": "PlatformGate2", "chance": 100}]},
            "curve": {"type": "Curvy", "prefabs": [{"prefab": "PlatformClassic", "chance": 100}], )" +
                                                   std::string(limits) + R"(}}, "default": )" + collection +
                                                   R"(, "riskReward": )" + collection + "}");
        Boot();
    }

    /// The counts, up to 12, at which a fresh level gets a curve.
    static std::vector<int> CurveCounts() {
        // Loading again starts the counts afresh, so one test can call this several times without
        // the curves of an earlier pass using up a limit.
        PlatformManager::Instance().LoadDatas();
        std::vector<int> counts;
        for (int count = 1; count <= 12; ++count) {
            const PlatformManager::Pick pick = PlatformManager::Instance().GetPlatform(count);
            if (pick.type == PlatformType::Curvy) counts.push_back(count);
            // Each pick is handed back at once, so that twelve picks do not pile up in use.
            ObjectPool::Instance().ReturnItemToPool(pick.object);
        }
        return counts;
    }

    // Asking is not a mere look: each call moves on to the following obstacle.
    static std::string NextObstacle() { return SpecialPlatformsManager::Instance().GetObstacle().Name(); }

    static void WinLevel() {
        // The reset comes before the event, and the win still counts an obstacle that was asked
        // for before the reset.
        SpecialPlatformsManager::Instance().ResetParams();
        GameManager::onLevelFinished.Raise(CurrentGame->level);
    }
};

TEST_F(PlatformPickersTest, AnIntervalAlsoCountsFromTheStart) {
    BootWithCurve(R"("minInterval": 3)");
    // Three other platforms have to come first, at the start as well as between curves: 1 to 3 are
    // refused, 4 is a curve, 5 to 7 are refused, 8 is a curve.
    EXPECT_THAT(CurveCounts(), ElementsAre(4, 8, 12));
}

TEST_F(PlatformPickersTest, LimitsHoldForOneLevelAndDependOnItsKind) {
    BootWithCurve(R"("canShowAfterPlatforms": 6, "maxCount": 2, "normalLevel": false, "bonusLevel": true)");
    EXPECT_THAT(CurveCounts(), IsEmpty());
    CurrentGame->isBonusLevel = true;
    // The first curve comes at 6 itself, not after it, and the second at 7 uses up the maximum of
    // 2.
    EXPECT_THAT(CurveCounts(), ElementsAre(6, 7));
    CurrentGame->isBonusLevel = false;
    CurrentGame->isBossLevel = true;
    // A boss level is not held to the setting for normal levels, so the curve appears although
    // normalLevel is false.
    EXPECT_THAT(CurveCounts(), ElementsAre(6, 7));
}

TEST_F(PlatformPickersTest, GatesFallBackWithoutAGroupAndOnTheWrongKindOfLevel) {
    BootWithCurve(R"("maxCount": 0)");
    PlatformManager& picker = PlatformManager::Instance();
    // The gate group starts at level 2, so on level 1 the fallback named "single" supplies
    // PlatformGate1.
    EXPECT_EQ(picker.GetColorChanger().object->Name(), "PlatformGate1");
    EXPECT_TRUE(Logged("falling back to the fallback colorchangers"));

    GoToLevel(2);
    EXPECT_EQ(picker.GetColorChanger().object->Name(), "PlatformGate2");
    CurrentGame->isBonusLevel = true;
    EXPECT_EQ(picker.GetColorChanger().object->Name(), "PlatformGate1");
}

TEST_F(PlatformPickersTest, ObstaclesAdvanceOnlyWithWonLevelsThatShowedOneAndThenTurnRandom) {
    OverrideAsset("Tuning/SpecialPlatforms.json", R"({"obstacles": ["PlatformGate1", "PlatformGate2", "PlatformGate3"],
        "bigBlocks": ["PlatformClassic"], "riskRewards": ["PlatformClassic"]})");
    Boot();
    // Within one level the list wraps round, so the fourth request gets the first obstacle again.
    for (int gates : {1, 2, 3, 1}) EXPECT_EQ(NextObstacle(), fmt::format("PlatformGate{}", gates));

    GoToLevel(1);
    // No obstacle has been asked for since the level began, so this win does not advance the saved
    // position.
    WinLevel();
    EXPECT_EQ(NextObstacle(), "PlatformGate1") << "after a lost level, and a won one without obstacles";
    CurrentGame->isBonusLevel = true;
    // An obstacle was asked for just before, so it is the bonus flag alone that stops this win
    // from counting.
    WinLevel();
    CurrentGame->isBonusLevel = false;
    EXPECT_EQ(NextObstacle(), "PlatformGate1") << "after a bonus level";

    WinLevel();
    EXPECT_EQ(NextObstacle(), "PlatformGate2");
    WinLevel();
    EXPECT_EQ(NextObstacle(), "PlatformGate3");
    EXPECT_EQ(Settings::GetInt("OBFPIDRAND"), 0);
    // This win follows the third and last obstacle of the list, and only then does the random
    // setting switch on.
    WinLevel();
    EXPECT_EQ(Settings::GetInt("OBFPIDRAND"), 1);
    EXPECT_FALSE(Settings::Has("BBFPID"));
}

}  // namespace
}  // namespace hh
