/*
 * Times how long the renderer takes over a field of 1200 boxes, with and without multisampling.
 * `BuildBoxField` fills the scene of a fresh `Stage` with a camera, a light and the boxes, and
 * `DrawBoxes` then times whole application frames over it. Drawing has to be switched on before
 * the first frame, and that frame runs ahead of the timed loop. Besides the time, the draw calls
 * of the last frame are reported, and too many of them mark the run as failed.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr int kBoxes = 1200;
// Reaching this count already fails the run, so 9 calls pass and 10 do not.
constexpr int kCallLimit = 10;

void BuildBoxField() {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition({0, 30, -25});
    camera.SetEulerAngles({35, 0, 0});
    camera.Add<Camera>();
    SceneObject::Create("Sun").Add<Light>().Object().SetEulerAngles({55, 40, 0});

    // One mesh serves all the boxes and four materials are shared by name, so the field can be
    // drawn in far fewer calls than it has boxes.
    const MeshPtr mesh = MeshBuilder().RoundedBox(Vec3(1), 0.08f).Build();
    for (int i = 0; i < kBoxes; ++i) {
        const MaterialPtr material = Material::Shared("Color" + std::to_string(i % 4));
        material->color = Color::FromHsv({static_cast<float>(i % 4) / 4, 0.8f, 0.9f});
        SceneObject& box = SceneObject::Create("Box");
        // Rows of 20 by integer division: box 45 has column 5 and row 2, so it lands at (-5, 0, 2)
        // * 1.2 = (-6, 0, 2.4).
        box.SetPosition(Vec3(i % 20 - 10, 0, i / 20) * 1.2f);
        box.Add<MeshRenderer>(mesh, material);
    }
}

/// Bevelled boxes of four colours with their shadows, at 540 x 960.
void DrawBoxes(benchmark::State& state) {
    auto [host, app] = Stage({.multisampling = state.range(0) != 0});
    BuildBoxField();
    host.SetDrawing(true);
    app.RunFrame();  // builds the shaders
    if (!app.GetRenderer()) return state.SkipWithError("nothing was drawn");

    for ([[maybe_unused]] auto step : state) app.RunFrame();
    const int calls = app.GetRenderer()->LastStats().drawCalls;
    state.counters["calls"] = calls;
    if (calls >= kCallLimit) state.SkipWithError("too many draw calls");
}
BENCHMARK(DrawBoxes)->ArgName("multisampling")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hh
