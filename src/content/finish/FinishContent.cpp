/*
 * Enters the templates for the end of a run in the library, each under a tag and a name with the
 * function that builds it. All but the finish platform itself ask for a minimum count of zero.
 */
#include "content/finish/FinishContent.h"

#include "content/Library.h"
#include "content/finish/FinishKit.h"
#include "game/finish/Chunk.h"

namespace hh::content {
namespace {

/// Low enough for a falling stack to get up a good many steps.
constexpr float kClimbingStep = 0.75f;

}  // namespace

void RegisterFinish(Library& library) {
    constexpr PoolSettings kOnDemand{.minCount = 0};
    library.AddPooled(GameTags::EnvBlock, "PlatformFinish", BuildFinishPlatform);
    library.AddPooled(
        GameTags::EnvBlock, "PlatformEmpty", [](SceneObject&) {}, kOnDemand);
    library.AddPooled(
        GameTags::Misc, "ScoreMultChunk",
        [](SceneObject& root) { root.Add<Chunk>().EndGameVerticalityFactor = kClimbingStep; }, kOnDemand);

    StyleWalls();
    library.AddPooled(GameTags::Misc, "MultiplierWall", BuildWall, kOnDemand);

    // Both runs share their builders and differ in the name: Climbing gives
    // "ScoreMultiplierPlatformV2". The lambdas capture run by value, so they stay valid if called
    // after the loop ends.
    for (const TileRun run : {TileRun::Level, TileRun::Climbing}) {
        const std::string suffix = run == TileRun::Climbing ? "V2" : "";
        library.AddPooled(
            GameTags::Misc, "ScoreMultiplierPlatform" + suffix,
            [run](SceneObject& root) { BuildMultiplierTile(root, run); }, kOnDemand);
        library.AddPooled(
            GameTags::Misc, "ScoreMultiplierEnd" + suffix, [run](SceneObject& root) { BuildEndZone(root, run); },
            kOnDemand);
    }
}

}  // namespace hh::content
