#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace hh {

/// An application with an empty scene on the headless host, in a data folder of its own. The test fails on any error
/// line that it has not claimed with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    void SetUp() override { StartApplication(); }

    /// Quits the running application first, if there is one. The data folder stays.
    void StartApplication();
    void QuitApplication();

    void Step(int frames = 1);
    /// Real time.
    void RunFor(double seconds);
    /// False if it has not come true within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// A press and a release at a screen point, a frame each.
    void TapAt(const Vec2& position);
    /// Taps the middle of a UI element.
    void Tap(const SceneObject& element);
    /// The first active object of that name, or null.
    static SceneObject* FindActive(std::string_view name);

    /// Draws one frame.
    Bitmap Screenshot();

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();
    /// Whether any line, of any level, has held `text`.
    bool Logged(std::string_view text) const;

    /// Replaces a shipped file for this test.
    void OverrideAsset(const std::string& path, std::string_view bytes);
    std::filesystem::path DataFolder() const { return m_Folder / "data"; }
    static std::filesystem::path Fixture(std::string_view name);

    /// Read by `StartApplication`.
    HeadlessHost::Options hostOptions;
    bool development = false;

    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Application> app;

private:
    std::filesystem::path m_Folder;
    Log::Sink m_PreviousSink;
    mutable std::mutex m_LogLock;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
};

}  // namespace hh
