#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/core/Event.h"
#include "engine/platform/Host.h"

namespace hh {

class Renderer;

/// One run of the program: it steps the frames, and as it ends destroys every object and all `AppScoped` state.
/// Only one exists at a time. Make it, register templates and scenes, ask for the first scene, then run it.
class Application {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Searched before the shipped assets.
        std::vector<std::filesystem::path> assetOverrides;
        bool development = BuildInfo::IsDevelopment();
    };

    /// Real milliseconds that the last frame took.
    struct FrameCost {
        double update = 0;
        double draw = 0;
        bool loadedScene = false;
    };

    /// True when the application goes to the background and false when it returns. No frame runs in between.
    static inline Event<bool> paused;
    /// Raised once as the application ends, while every object is still alive.
    static inline Event<> quitting;

    /// Throws `FatalError` if the data folder is unusable.
    Application(Host& host, Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Host& GetHost();
    /// The persistent data folder.
    static const std::filesystem::path& DataFolder();
    static bool IsDevelopmentBuild();
    /// Ends the run after this frame.
    static void Quit();

    void RunFrame();
    bool IsFinished() const;
    /// 1 after a `FatalError`, otherwise 0.
    int ExitStatus() const;

    const FrameCost& LastFrameCost() const { return m_Cost; }
    /// Null until a frame has been drawn.
    Renderer* GetRenderer() const { return m_Renderer.get(); }

private:
    void HandleLifecycleEvents();
    void StepPhysics();
    void Draw();

    Host& m_Host;
    Options m_Options;
    std::unique_ptr<Renderer> m_Renderer;
    FrameCost m_Cost;
    double m_PhysicsDebt = 0;  // scaled seconds not yet simulated
    std::chrono::steady_clock::time_point m_LastTrim;
    bool m_Paused = false;
    bool m_QuitRequested = false;
};

}  // namespace hh
