/*
 * Runs the one application of the process on top of a host: the constructor prepares folders,
 * settings, input and sound, each `RunFrame` takes the engine through one frame, and the
 * destructor shuts everything down. The static functions reach the running instance through a
 * global pointer, and throw when there is none. A frame goes from events through time, scene
 * loading, physics, hooks and animation to drawing, then to clean-up and saving. Its steps rely on
 * this order, as later ones use what earlier ones have settled.
 */
#include "engine/Application.h"

#include <malloc.h>
#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace hh {
namespace {

using Clock = std::chrono::steady_clock;
/// A trim takes a millisecond or two. It gives back the heap that passing needs left free, such as the driver's for the
/// many pieces of a kick.
constexpr std::chrono::seconds kTimeBetweenTrims{1};

Application* g_Current = nullptr;

Application& Current() {
    if (!g_Current) throw std::logic_error("No application is running");
    return *g_Current;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that exists already is no error to `create_directories`, so access is tested
    // separately. Execute permission is needed to reach the files inside a folder.
    if (!error && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw FatalError(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

Application::Application(Host& host, Options options) : m_Host(host), m_Options(std::move(options)) {
    if (g_Current) throw std::logic_error("An application is already running");
    // Runs before `g_Current` is set, so if the folder is unusable and this throws, no application
    // counts as running.
    PrepareDataFolder(m_Options.dataFolder);
    g_Current = this;

    auto folders = m_Options.assetOverrides;
    folders.push_back(Resources::ShippedFolder());
    Resources::SetFolders(std::move(folders));
    Settings::Open(m_Options.dataFolder / "Settings.json");
    Random::ClockSeeded().Seed(host.ClockSeed());
    // Gives the input a screen size before the first frame, with no events yet.
    Input::BeginFrame({}, host.ScreenSize());
    host.SetMixer(&Mixer::Main());
}

// The order matters. Listeners to `quitting` still find the scene alive, and settings changed
// while objects are destroyed still get flushed. The host lets go of the mixer before the
// app-scoped state is reset, and `g_Current` is cleared last so that the static functions work
// until then.
Application::~Application() {
    quitting.Raise();
    SceneGraph::DestroyAll();
    Settings::Flush();
    Files::AwaitStores();
    m_Host.SetMixer(nullptr);
    m_Renderer.reset();
    AppScopedBase::ResetAll();
    g_Current = nullptr;
}

Host& Application::GetHost() { return Current().m_Host; }
const std::filesystem::path& Application::DataFolder() { return Current().m_Options.dataFolder; }
bool Application::IsDevelopmentBuild() { return Current().m_Options.development; }
// Only sets a flag: a frame under way runs to its end, and the next one stops after its events.
void Application::Quit() { Current().m_QuitRequested = true; }

bool Application::IsFinished() const { return m_QuitRequested || HasFatalError(); }
int Application::ExitStatus() const { return HasFatalError() ? 1 : 0; }

void Application::RunFrame() {
    const double realSeconds = m_Host.BeginFrame();
    // Taken after the host's `BeginFrame`, so time spent in there does not count as the frame's
    // cost.
    const auto start = Clock::now();
    m_Cost = {};
    Input::BeginFrame(m_Host.PollEvents(), m_Host.ScreenSize());
    HandleLifecycleEvents();
    // Events are handled even while paused, or the resume would never be noticed. Time does not
    // advance, so nothing moves on.
    if (m_Paused || IsFinished()) return;

    Time::Advance(realSeconds);
    m_Cost.loadedScene = Scenes::LoadPending();
    Guarded(Canvas::RouteInput);
    StepPhysics();
    Hooks::RunFirstFrames();
    Hooks::Run(Hooks::Update);
    Routines::Resume(Routines::Step::AfterUpdate);
    Tween::UpdateAll();
    Animator::UpdateAll();
    Guarded(ParticleSystem::UpdateAll);
    // What is left of the debt is less than one step, so the share lies from 0 up to 1: a quarter
    // of a step left over gives 0.25.
    Physics::Interpolate(static_cast<float>(m_PhysicsDebt / Time::kPhysicsStep));
    // A second pass, for what came into being during this frame's updates, so that its first-frame
    // hooks run before `LateUpdate` and drawing.
    Hooks::RunFirstFrames();
    Hooks::Run(Hooks::LateUpdate);
    Guarded([this] { Draw(); });
    Routines::Resume(Routines::Step::EndOfFrame);
    // Waits until drawing and the end-of-frame routines are over, so objects due for destruction
    // last out the frame.
    SceneGraph::DestroyPending();
    Settings::Flush();
    Files::ReportFailedStores();
    // What the scene before left behind goes back to the system, rather than staying in the heap for good; and so, once
    // a second, does what the frames since have freed.
    if (m_Cost.loadedScene || Clock::now() - m_LastTrim >= kTimeBetweenTrims) {
        malloc_trim(0);
        m_LastTrim = Clock::now();
    }
    // Everything but drawing: 10 ms in all with 6 ms of drawing gives 4. A frame that was not
    // drawn subtracts 0.
    m_Cost.update = MillisecondsSince(start) - m_Cost.draw;
}

void Application::HandleLifecycleEvents() {
    for (const HostEvent& event : Input::Events()) {
        if (event.kind == HostEvent::Kind::Quit) m_QuitRequested = true;
        if (event.kind != HostEvent::Kind::Pause && event.kind != HostEvent::Kind::Resume) continue;
        const bool pause = event.kind == HostEvent::Kind::Pause;
        // Passes only real changes: a second pause in a row is skipped, while a pause and a resume
        // in one batch are both raised.
        if (std::exchange(m_Paused, pause) == pause) continue;
        // Comes before the flush, so settings that listeners change in response are saved with it.
        paused.Raise(pause);
        Settings::Flush();
        // A paused game may be killed without a word.
        if (pause) Files::AwaitStores();
        Files::ReportFailedStores();
    }
}

void Application::StepPhysics() {
    // Turns uneven frame times into fixed steps and carries the rest over. A debt of 2.5 steps
    // runs two and leaves half a step for the next frame; a short frame may run none.
    for (m_PhysicsDebt += Time::Delta(); m_PhysicsDebt >= Time::kPhysicsStep; m_PhysicsDebt -= Time::kPhysicsStep) {
        Hooks::Run(Hooks::PhysicsStep);
        Physics::Step(Time::kPhysicsStep);
    }
}

void Application::Draw() {
    if (HasFatalError() || !m_Host.WantsDrawing()) return;
    const auto start = Clock::now();
    // Made at the first frame that is really drawn, since the check above returns early when the
    // host wants no drawing. That frame's drawing cost includes making it.
    if (!m_Renderer) m_Renderer = std::make_unique<Renderer>();
    UIDrawList ui;
    Canvas::CollectAll(ui);
    m_Renderer->Draw({m_Host.ScreenSize(), m_Host.SurfaceSize(), m_Host.WantsMultisampling()}, ui);
    m_Host.Present();
    m_Cost.draw = MillisecondsSince(start);
}

}  // namespace hh
