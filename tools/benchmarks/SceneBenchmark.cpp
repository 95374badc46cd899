/*
 * Times the object pool and the frame loop as a scene grows. `PoolWithIdleCopies` prepares the one
 * shared `ObjectPool` with a given number of unused blocks; one benchmark then takes and returns a
 * block, and another runs frames beside the idle ones. A third runs frames with many tweens and
 * needs no pool. Each benchmark makes its `Stage` first, before it creates any objects.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/Stage.h"
#include "content/Library.h"
#include "content/WorldKit.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"

namespace hh {
namespace {

/// A pool with that many idle copies of a block-like template.
ObjectPool& PoolWithIdleCopies(std::int64_t count) {
    content::Library library;
    library.AddPooled(GameTags::Misc, "Block",
                      [](SceneObject& root) {
                          content::AddKinematicBody(root);
                          content::AddTrigger(content::AddModel(root, "Model", nullptr).Object(), Vec3(1));
                      },
                      {.minCount = 0});
    ObjectPool& pool = ObjectPool::Instance();
    pool.assetDetails = library.Pooled();
    pool.Init({});
    // Nothing is returned during this loop, so a block handed out earlier cannot serve again and
    // `count` different ones come into being. They go idle together afterwards.
    for (std::int64_t i = 0; i < count; ++i) pool.GetItemFromPool(GameTags::Misc, "Block");
    pool.DisablePoolItems();
    return pool;
}

void TakeAndReturn(benchmark::State& state) {
    Stage stage;
    ObjectPool& pool = PoolWithIdleCopies(state.range(0));
    // One block is active during a whole frame before the timing starts, which keeps the work of
    // that first frame out of the loop.
    pool.GetItemFromPool(GameTags::Misc, "Block");
    stage.app.RunFrame();
    pool.DisablePoolItems();
    SceneObject& track = SceneObject::Create("Track");
    // No frame runs in here, so only the pool and the change of parent are timed. Every pass gives
    // its block back, which leaves the next pass the same number to choose from.
    for ([[maybe_unused]] auto step : state) {
        SceneObject* block = pool.GetItemFromPool(GameTags::Misc, "Block");
        block->SetParent(&track);
        pool.ReturnItemToPool(block);
    }
}
// Comparing 10 with 5000 shows whether taking a block gets dearer with the number that lie idle.
BENCHMARK(TakeAndReturn)->ArgName("idle")->Arg(10)->Arg(5000);

void FrameWithIdleCopies(benchmark::State& state) {
    Stage stage;
    PoolWithIdleCopies(state.range(0));
    for ([[maybe_unused]] auto step : state) stage.app.RunFrame();
}
// The run with 0 is the baseline: what 5000 adds to it is the price of idle copies in a frame.
BENCHMARK(FrameWithIdleCopies)->ArgName("idle")->Arg(0)->Arg(5000);

void FrameWithTweens(benchmark::State& state) {
    Stage stage;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        Tween::MoveLocal(SceneObject::Create("Mover"), {1, 2, 3}, 1).SetEase(Ease::OutSine).PingPong();
    }
    for ([[maybe_unused]] auto step : state) stage.app.RunFrame();
}
BENCHMARK(FrameWithTweens)->ArgName("tweens")->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh
