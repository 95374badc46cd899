// Photographs each track platform as the camera of a run sees it, on a level of plain road with that platform third:
//
//     photograph_track build/album
//     photograph_track build/album PlatformGate3 ObstacleSpinning --cohort CityScapes
//
// The character passes through hazards, so that every part of a course is seen whatever stands in the way, and takes a
// narrow bridge by its mouth.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "content/Content.h"
#include "engine/Application.h"
#include "engine/physics/Collider.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/runner/PlayerController.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineHelper.h"
#include "game/track/SplinePlatform.h"
#include "game/track/SplineSwitcher.h"
#include "playtest/ExitStatus.h"
#include "playtest/TemporaryFolder.h"
#include "publisher/sdk/Privacy.h"

namespace hh::album {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr double kLongestWait = 60;
constexpr float kSpeed = 40;
/// Where the pictures are taken, as shares of the platform's length along z; the first is short of its start.
constexpr float kStops[] = {-0.1f, 0.3f, 0.65f};

/// The kind that a level file names for a template, by the start of its name.
std::string_view KindOf(std::string_view platform) {
    static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
        {"PlatformCurvy", "Curvy"},
        {"PlatformJog", "BreakLinearity"},
        {"PlatformVerticality", "Verticality"},
        {"PlatformBridge", "Bridge"},
        {"PlatformDynamicBridge", "DynamicBridge"},
        {"PlatformDeceiving", "Deceiving"},
        {"PlatformGate", "ColorChanger"},
        {"Obstacle", "Obstacle"},
        {"PlatformBigBlock", "BigBlock"},
        {"PlatformRiskReward", "RiskReward"}};
    for (const auto& [prefix, kind] : kKinds) {
        if (platform.starts_with(prefix)) return kind;
    }
    // The finish comes at the end of every level, and takes no place in the file.
    return platform == "PlatformFinish" ? "" : "Normal";
}

class Session {
public:
    Session(const std::string& cohort, const std::filesystem::path& overrides)
        : app(host, {.dataFolder = data.Path(), .assetOverrides = {overrides}, .development = false}) {
        sdk::Privacy::StoreAnswer(true);
        Settings::SetInt("TutorialShown", 1);
        content::StartGame({.cohort = "FixedLevels", .adsFill = false});
        AwaitMainScene();
        // Another cohort's world, on the level of the file.
        if (!cohort.empty()) {
            auto& flags = ABTestManager::Instance();
            const auto& cohorts = ABTestManager::Cohorts();
            const auto chosen = std::ranges::find(cohorts, cohort, &ABTestManager::Cohort::name);
            if (chosen == cohorts.end()) throw FatalError(fmt::format("There is no cohort {}", cohort));
            flags.*(chosen->flag) = true;
            LevelLoader::Instance().LoadLevel(GameLevels::MainLevel);
            AwaitMainScene();
        }
        Settle();
    }

    void AwaitMainScene() {
        app.RunFrame();
        Await([] {
            return Scenes::ActiveName() == SceneName(GameLevels::MainLevel) && !LevelLoader::Instance().IsLoading();
        });
    }

    /// Until the loading screen has gone and the lanes are laid.
    void Settle() {
        for (int frame = 0; frame < kFramesPerSecond * 2; ++frame) app.RunFrame();
    }

    template <class Condition>
    void Await(Condition condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (app.IsFinished() || frame > kLongestWait * kFramesPerSecond) throw FatalError("The game got stuck");
            app.RunFrame();
        }
    }

    /// Starts the run as a player would, which also puts the menu away.
    void Swipe() {
        const Vec2 middle{270, 480};
        host.Press(middle);
        app.RunFrame();
        host.MoveTo(middle + Vec2(20, 0));
        app.RunFrame();
        host.MoveTo(middle);
        app.RunFrame();
        host.Release();
        app.RunFrame();
    }

    void Photograph(const std::filesystem::path& file) {
        host.SetDrawing(true);
        app.RunFrame();
        host.SetDrawing(false);
        if (!app.GetRenderer() || !SavePng(app.GetRenderer()->ReadPixels(), file)) {
            throw FatalError(fmt::format("Could not save {}", file.string()));
        }
    }

    HeadlessHost host{{.size = {540, 960}, .framesPerSecond = kFramesPerSecond}};
    playtest::TemporaryFolder data;
    Application app;
};

std::vector<std::string> TrackTemplates(const std::string& cohort, const std::filesystem::path& overrides) {
    Session session(cohort, overrides);
    std::vector<std::string> names;
    auto& pool = ObjectPool::Instance();
    for (const AssetDetails& details : pool.assetDetails) {
        if (details.Tag != GetTagFor(GameTags::EnvBlock)) continue;
        SceneObject& copy = *pool.GetItemFromPool(details.Tag, details.Name);
        if (copy.Get<SplinePlatform>()) names.push_back(details.Name);
        pool.ReturnItemToPool(&copy);
    }
    return names;
}

void PhotographPlatform(const std::string& platform, const std::string& cohort, const std::filesystem::path& folder,
                        int number) {
    const playtest::TemporaryFolder overrides;
    const std::string_view kind = KindOf(platform);
    const std::string entry = kind.empty() ? "" : fmt::format(R"(<platform id="{}" type="{}"/>)", platform, kind);
    Files::Replace(std::filesystem::path(overrides.Path()) / "Levels/FixedLevels.xml",
                   fmt::format(R"(<?xml version="1.0"?><levels><level id="1"><platform id="PlatformClassic"/>{}
                       <platform id="PlatformClassic" count="3"/></level></levels>)",
                               entry));
    Session session(cohort, overrides.Path());
    const auto& queue = EnvironmentGenerator::Instance().QueuedPlatforms();
    const auto course = std::ranges::find_if(
        queue.begin() + 1, queue.end(), [&](const Ref<SceneObject>& queued) { return queued->Name() == platform; });
    if (course == queue.end()) throw FatalError(fmt::format("{} is not on the track", platform));
    const float startX = (*course)->Position().x;
    const float startZ = (*course)->Position().z;
    const SplineHelper& spline = *(*course)->template Require<SplinePlatform>().mainSpline;
    const float length = spline.GetEndJoint().Position.z - startZ;

    session.Swipe();
    session.Await([] { return GameManager::Instance().LocalPlayerController()->CanMove(); });
    PlayerController& player = *GameManager::Instance().LocalPlayerController();
    // Only hazards could end the run before the pictures are taken.
    if (kind == "Obstacle" || kind == "RiskReward") {
        for (Collider* collider : player.Object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    }
    // A narrow bridge is taken by its mouth, off the middle of the road.
    if (const auto* mouth = (*course)->GetInChildren<BridgeSplineSwitcher>()) {
        player.splineFollower->SetRawOffset({mouth->Object().Position().x - startX, 0, 0});
        player.splineFollower->OnTouchStart();
    }
    player.SetZMove(kSpeed);
    char letter = 'a';
    for (const float stop : kStops) {
        session.Await([&] { return player.Object().Position().z >= startZ + stop * length; });
        session.Photograph(folder / fmt::format("{:02}-{}-{}.png", number, platform, letter++));
    }
}

int Run(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> platforms;
    std::string cohort;
    CLI::App cli("Photographs Hue Haul's track platforms from the camera of a run.");
    cli.add_option("folder", folder, "Where the PNGs go")->required();
    cli.add_option("platforms", platforms, "Templates to photograph (default: every one)");
    cli.add_option("--cohort", cohort, "A cohort whose world to show (default: the plain one)");
    CLI11_PARSE(cli, argc, argv);

    std::filesystem::create_directories(folder);
    const playtest::TemporaryFolder noOverrides;
    if (platforms.empty()) platforms = TrackTemplates(cohort, noOverrides.Path());
    int number = 0;
    for (const std::string& platform : platforms) PhotographPlatform(platform, cohort, folder, ++number);
    return 0;
}

}  // namespace
}  // namespace hh::album

int main(int argc, char** argv) {
    return hh::playtest::ExitStatusOf([&] { return hh::album::Run(argc, argv); });
}
