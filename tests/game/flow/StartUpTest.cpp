#include <regex>
#include <tuple>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/PersistentObject.h"
#include "game/flow/UISplashScreen.h"
#include "game/ui/UILevelLoading.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

using StartUpTest = GameTest;

/// A manager that reports back `frames` frames after it is started, and notes when.
template <int kKind>
class Manager : public KOB_JY_Singleton<Manager<kKind>>, public IInitCallBack {
public:
    void Init(Action callBack) override {
        started = Time::FrameCount();
        startedAt = Time::Now();
        // The callback is moved into the coroutine's parameter, so it lives on while the routine
        // waits across frames.
        this->StartRoutine(ReportBack(std::move(callBack)));
    }

    int frames = 0;
    // Here and below, -1 stands for something that has not happened yet, as frame numbers and
    // times are not negative.
    std::int64_t started = -1;
    std::int64_t finished = -1;
    double startedAt = -1;

private:
    Routine ReportBack(Action callBack) {
        // With 0 frames the loop is skipped and the manager reports back in the frame in which it
        // was started.
        for (int i = 0; i < frames; ++i) co_await Wait::Frame();
        finished = Time::FrameCount();
        this->FinishInit(callBack);
    }
};

/// A boot scene of stand-in managers around the real scene loader.
class OrderedStartUpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Templates::Register(std::string(LevelLoader::kLoadingScreenPath),
                            [](SceneObject& root) { root.Add<UILevelLoading>().cg = root.Add<CanvasGroup>(); });
        Scenes::Register("MainLevel", [](SceneObject&) {});
        Templates::Build("Managers", [&](SceneObject& root) {
            root.SetTag(GetTagFor(GameTags::PersistenObject));
            root.Add<PersistentObject>();
            // The order in the tree is the order expected of the start: First, then Slow inside
            // its group, the loader and Last. The nesting checks that children of a group take
            // their turn in between.
            first = root.AddChild("First").Add<Manager<0>>();
            slow = root.AddChild("Group").AddChild("Slow").Add<Manager<1>>();
            slow->frames = 3;
            root.AddChild("Loader").Add<LevelLoader>();
            last = root.AddChild("Last").Add<Manager<2>>();
        });
        Templates::Build("Splash", [&](SceneObject& root) {
            root.Add<Canvas>();
            bar = root.AddChild("Bar").Add<Slider>();
            root.Add<UISplashScreen>().LoadingBarSlider = bar;
        });
    }

    Ref<Manager<0>> first;
    Ref<Manager<1>> slow;
    Ref<Manager<2>> last;
    Ref<Slider> bar;
};

TEST_F(StartUpTest, BootsToTheMainSceneQuitsAndBootsAgainTheSameWay) {
    Boot();
    // The number of objects after the first boot is the measure for the second. A higher one would
    // mean that something outlived the quit, such as a second persistent object.
    const int objects = Scenes::ObjectCount();
    EXPECT_EQ(Scenes::Find<UISplashScreen>(), nullptr);
    EXPECT_FALSE(Logged("[Singleton]"));

    Boot();

    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_THAT(Scenes::FindWithTag("PersistentObject"), testing::SizeIs(1));
}

TEST_F(OrderedStartUpTest, ManagersStartOneByOneInTheirOrderAndTheMainSceneFollowsTheLast) {
    const Owner listener;
    std::int64_t loadRequested = -1;
    float barWhenLoading = -1;
    LevelLoader::beforeLevelLoad.Subscribe(&listener, [&](const std::string& scene) {
        EXPECT_EQ(scene, "MainLevel");
        // The frame and the bar are noted at the moment the load is announced, since the splash
        // screen may be gone by the time the test resumes.
        loadRequested = Time::FrameCount();
        barWhenLoading = bar->Value() / bar->Max();
    });
    bool dataLoaded = false;
    UISplashScreen::gameDataLoaded.Subscribe(&listener, [&] { dataLoaded = true; });

    ASSERT_TRUE(RunUntil([&] { return loadRequested >= 0; }));

    // The first manager is held back for at least half a second.
    EXPECT_GE(first->startedAt, 0.5);
    EXPECT_EQ(slow->started, first->started + 1) << "one that reports back at once is followed on the next frame";
    // The loader needs frames of its own, so Last cannot start on the very next frame after Slow.
    // The upper limit of 4 keeps the chain from idling.
    EXPECT_GT(last->started, slow->finished + 1) << "the loader comes between, and waits for the slow one";
    EXPECT_LE(last->started, slow->finished + 4);
    EXPECT_THAT(loadRequested - last->finished, testing::AllOf(testing::Ge(0), testing::Le(1)));
    // Four take part, and the first has already reported back when the bar is set up, which leaves
    // 3.
    EXPECT_EQ(bar->Max(), 3) << "those still registered when the first had finished";
    EXPECT_EQ(barWhenLoading, 1);

    EXPECT_TRUE(RunUntil([&] { return dataLoaded && Scenes::ActiveName() == "MainLevel"; }));
    // The managers must still be alive in the main scene, although the scene they started in has
    // been replaced.
    EXPECT_TRUE(first && last);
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
    // A registered object keeps the overlay up. It is still there a second later, even though the
    // load is done and its callback has run.
    LevelLoader::RegisterLoadingObject(holder);

    LevelLoader::Instance().LoadLevel(GameLevels::MainLevel, true, [&] { calls.emplace_back("callback"); });
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("before MainLevel", "after MainLevel", "callback"));
    EXPECT_TRUE(FindActive("UI_LoadingCanvas"));

    LevelLoader::UnregisterLoadingObject(holder);
    RunFor(0.5);
    EXPECT_FALSE(FindActive("UI_LoadingCanvas"));
}

// Reads the file as shipped and not as overridden, so it can serve to undo an override. A missing
// file makes value() throw.
std::string Shipped(const std::string& path) { return Files::Read(Resources::ShippedFolder() / path).value(); }

TEST_F(StartUpTest, ADamagedAssetEndsStartUpWithOneLineThatSaysWhereAndWhy) {
    // This is the smallest shop that has all its sections. The cases below change one place in it,
    // so that a single fault can be reported.
    const std::string shop = R"({"LabelConfig": [{"id": 72, "name": "characters"}], "CollectibleConfig": [],
        "CategoryConfig": [], "PackConfig": [], "TradeInfo": [], "ShopConfig": []})";
    const std::tuple<const char*, std::string, const char*> cases[]{
        // What the shop could not read used to be followed by every screen that missed it.
        {"Database/DatabaseInfo.json", "", "Database/DatabaseInfo.json: [json.exception.parse_error.101]"},
        {"Database/Shop/Configs.json", R"({"LabelConfig": [{"id": 72, "name": 7}]})",
         "Database/Shop/Configs.json: LabelConfig[0].name: has the wrong type or is out of range"},
        {"Database/Shop/Configs.json", R"({"LabelConfig": [{"id": 72, "name": "a"}]})",
         "Database/Shop/Configs.json: CollectibleConfig: is missing"},
        {"Database/Shop/Configs.json", std::regex_replace(shop, std::regex("72"), "-72"),
         "Database/Shop/Configs.json: LabelConfig[0].id: must be at least 1"},
        {"Database/Shop/Configs.json",
         std::regex_replace(shop, std::regex(R"("TradeInfo": \[\])"),
                            R"("TradeInfo": [{"id": 9, "name": "a", "convertibleRef": [1], "conversionRate": [0]}])"),
         "Database/Shop/Configs.json: TradeInfo[0].conversionRate[0]: must be greater than 0"},
        {"Database/Shop/Configs.json",
         std::regex_replace(shop, std::regex(R"("CollectibleConfig": \[\])"),
                            R"("CollectibleConfig": [{"id": 72, "name": "a"}])"),
         "Database/Shop/Configs.json: CollectibleConfig[0].id: 72 is given twice"},
        {"Localization/Translations.txt", "", "Localization/Translations.txt: needs a first line of languages"},
        {"Audio/cheer.wav", "", "Audio/cheer.wav: "},
        {"Icons/Play.svg", "", "Icons/Play.svg: is empty"},
        {"Videos/Tutorial.gif", "GIF89a, and nothing more", "Videos/Tutorial.gif: is cut short"},
        {"Tuning/Scoring.json", std::regex_replace(Shipped("Tuning/Scoring.json"), std::regex("combo3"), "combo9"),
         "Tuning/Scoring.json: combo[1].clip: there is no such sound"},
    };
    for (const auto& [file, bytes, line] : cases) {
        OverrideAsset(file, bytes);
        Launch();
        ASSERT_TRUE(RunUntil([this] { return app->IsFinished(); }, 30)) << file;
        EXPECT_EQ(app->ExitStatus(), 1) << file;
        // Exactly one error is allowed, and it must begin with this text. Follow-up errors from
        // other parts that missed the data would fail the test.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith(line))) << file;
        // The asset is put back before the next case, or its start would end at this fault again
        // and not at its own.
        OverrideAsset(file, Shipped(file));
    }
}

TEST_F(StartUpTest, OnlyAnExactCohortNameSetsAFlag) {
    const std::pair<const char*, int> cases[] = {
        {"Shop", 1}, {"shop", 0}, {"Shop ", 0}, {"EndGameVerticality", 0}, {"", 0}};
    for (const auto& [name, flagsSet] : cases) {
        publisher.cohort = name;
        Launch();
        Step();
        const ABTestManager& flags = ABTestManager::Instance();
        // Counting over the whole table of cohorts also catches a name that sets some other flag
        // along with its own.
        EXPECT_EQ(std::ranges::count_if(ABTestManager::Cohorts(), [&](auto& cohort) { return flags.*cohort.flag; }),
                  flagsSet);
        EXPECT_EQ(flags.Shop, flagsSet == 1);
        EXPECT_FALSE(flags.EndGameVerticality);
    }
}

}  // namespace
}  // namespace hh
