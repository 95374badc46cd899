#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/UISplashScreen.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

using StartUpTest = GameTest;

TEST_F(StartUpTest, BootsToTheMainSceneQuitsAndBootsAgainTheSameWay) {
    Boot();
    const int objects = Scenes::ObjectCount();
    EXPECT_EQ(Scenes::Find<UISplashScreen>(), nullptr);
    EXPECT_FALSE(Logged("[Singleton]"));

    Boot();

    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_THAT(Scenes::FindWithTag("PersistentObject"), testing::SizeIs(1));
}

TEST_F(StartUpTest, ALoadAnnouncesItselfAndItsOverlayWaitsForRegisteredObjects) {
    Boot();
    const Owner listener;
    std::vector<std::string> calls;
    LevelLoader::beforeLevelLoad.Subscribe(&listener,
                                           [&](const std::string& scene) { calls.push_back("before " + scene); });
    LevelLoader::afterLevelLoad.Subscribe(&listener,
                                          [&](const std::string& scene) { calls.push_back("after " + scene); });
    SceneObject& holder = LevelLoader::Instance().Object();
    LevelLoader::RegisterLoadingObject(holder);

    LevelLoader::Instance().LoadLevel(GameLevels::MainLevel, true, [&] { calls.emplace_back("callback"); });
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("before MainLevel", "after MainLevel", "callback"));
    EXPECT_TRUE(FindActive("UI_LoadingCanvas"));

    LevelLoader::UnregisterLoadingObject(holder);
    RunFor(0.5);
    EXPECT_FALSE(FindActive("UI_LoadingCanvas"));
}

TEST_F(StartUpTest, OnlyAnExactCohortNameSetsAFlag) {
    const std::pair<const char*, int> cases[] = {
        {"Shop", 1}, {"shop", 0}, {"Shop ", 0}, {"EndGameVerticality", 0}, {"", 0}};
    for (const auto& [name, flagsSet] : cases) {
        publisher.cohort = name;
        Launch();
        Step();
        const ABTestManager& flags = ABTestManager::Instance();
        EXPECT_EQ(std::ranges::count_if(ABTestManager::Cohorts(), [&](auto& cohort) { return flags.*cohort.flag; }),
                  flagsSet);
        EXPECT_EQ(flags.Shop, flagsSet == 1);
        EXPECT_FALSE(flags.EndGameVerticality);
    }
}

}  // namespace
}  // namespace hh
