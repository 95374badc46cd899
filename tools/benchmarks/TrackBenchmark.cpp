#include <benchmark/benchmark.h>

#include "Stage.h"
#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/StageManager.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/PlatformManager.h"
#include "publisher/sdk/Privacy.h"

namespace hh {
namespace {

/// Long and varied, and neither a boss nor a bonus level.
constexpr int kLevel = 52;
constexpr int kCallLimit = 100;
/// Enough for a scene to load and its lanes to be laid.
constexpr int kSettlingFrames = 300;

/// The whole game, waiting at the start of `kLevel`.
struct LoadedLevel : Stage {
    LoadedLevel() {
        // Unanswered, the consent dialog would cover the track, and nothing behind it would be drawn.
        sdk::Privacy::StoreAnswer(true);
        content::StartGame({});
        Settle();
        StageManager::Instance().OnCheatLevelChange(kLevel);
        LevelLoader::Instance().LoadLevel(GameLevels::MainLevel);
        Settle();
    }

    void Settle() {
        for (int frame = 0; frame < kSettlingFrames; ++frame) app.RunFrame();
    }
};

/// With a warm pool, and including the frame in which the first four get their tiles. It should stay under 30 ms.
void BuildTenPlatforms(benchmark::State& state) {
    LoadedLevel level;
    EnvironmentGenerator& generator = EnvironmentGenerator::Instance();
    for ([[maybe_unused]] auto step : state) {
        Random::Shared().Seed(kLevel);
        PlatformManager::Instance().LoadDatas();
        generator.StartEnvironmentGen();
        level.app.RunFrame();
    }
    if (generator.QueuedPlatforms().size() != EnvironmentGenerator::maxBlocksInQ) state.SkipWithError("no track");
}
BENCHMARK(BuildTenPlatforms)->Unit(benchmark::kMillisecond);

/// Ten platforms with all their lanes, the scenery and the main menu.
void DrawTrack(benchmark::State& state) {
    LoadedLevel level;
    level.host.SetDrawing(true);
    level.app.RunFrame();  // builds the shaders
    if (!level.app.GetRenderer()) return state.SkipWithError("nothing was drawn");

    for ([[maybe_unused]] auto step : state) level.app.RunFrame();
    const int calls = level.app.GetRenderer()->LastStats().drawCalls;
    state.counters["calls"] = calls;
    if (calls > kCallLimit) state.SkipWithError("too many draw calls");
}
BENCHMARK(DrawTrack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hh
