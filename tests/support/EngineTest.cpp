/*
 * Runs the application frame by frame on a headless host, inside a temporary folder that lasts as
 * long as the test object. A log sink gathers lines from construction on, and the destructor turns
 * unclaimed errors into a test failure. Waiting, tapping and drawing all come down to `Step`, so
 * an application must have been started before them.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/UIRect.h"

namespace hh {
namespace {

// Searches depth first, a parent before its children. An inactive object hides its whole subtree,
// even children that are active themselves.
SceneObject* FindActiveIn(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveSelf()) continue;
        if (object->Name() == name) return object;
        if (SceneObject* found = FindActiveIn(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "huehaul-test-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so `m_Folder` can only be set afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    m_Folder = pattern;
    m_PreviousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
        const std::lock_guard lock(m_LogLock);
        m_Lines.emplace_back(text);
        if (level == Log::Level::Error) m_Errors.emplace_back(text);
    });
}

EngineTest::~EngineTest() {
    // Quitting comes before the sink is put back, so that errors logged during shutdown still
    // count.
    QuitApplication();
    Log::SetSink(std::move(m_PreviousSink));
    EXPECT_THAT(m_Errors, testing::IsEmpty()) << "Errors were logged that the test did not expect";
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which would end the
    // process from a destructor.
    std::filesystem::remove_all(m_Folder, ignored);
}

void EngineTest::StartApplication() {
    QuitApplication();
    // The application refers to the host, so the host is made first and destroyed last.
    host = std::make_unique<HeadlessHost>(hostOptions);
    app = std::make_unique<Application>(*host, Application::Options{DataFolder(), {m_Folder / "assets"}, development});
}

void EngineTest::QuitApplication() {
    app.reset();
    host.reset();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) app->RunFrame();
}

// Rounds to the nearest frame: 0.55 seconds at 30 frames per second is 16.5, which gives 17.
void EngineTest::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds * hostOptions.framesPerSecond))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < seconds * hostOptions.framesPerSecond && !app->IsFinished(); ++frame) {
        if (condition()) return true;
        Step();
    }
    // Catches a condition that came true in the last frame, or in the one that finished the
    // application.
    return condition();
}

void EngineTest::TapAt(const Vec2& position) {
    host->Press(position);
    Step();
    host->Release();
    Step();
}

void EngineTest::Tap(const SceneObject& element) { TapAt(element.Require<UIRect>().ScreenBounds().Center()); }

SceneObject* EngineTest::FindActive(std::string_view name) { return FindActiveIn(Scenes::Roots(), name); }

Bitmap EngineTest::Screenshot() {
    host->SetDrawing(true);
    Step();
    host->SetDrawing(false);
    if (!app->GetRenderer()) throw std::runtime_error("Nothing was drawn");
    return app->GetRenderer()->ReadPixels();
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(m_LogLock);
    // Leaves the list empty, so claimed errors no longer fail the test, while `Logged` still finds
    // them in `m_Lines`.
    return std::exchange(m_Errors, {});
}

bool EngineTest::Logged(std::string_view text) const {
    const std::lock_guard lock(m_LogLock);
    return std::ranges::any_of(m_Lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void EngineTest::OverrideAsset(const std::string& path, std::string_view bytes) {
    Files::Replace(m_Folder / "assets" / path, bytes);
}

std::filesystem::path EngineTest::Fixture(std::string_view name) {
    return std::filesystem::path(FIXTURE_FOLDER) / name;
}

}  // namespace hh
