#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/Host.h"

union SDL_Event;

namespace hh {

class GlWindow;
struct Bitmap;

/// The real machine: a window, the mouse or a finger, the sound device.
class SdlHost final : public Host {
public:
    /// Throws `FatalError` without a display or without GL.
    SdlHost(const std::string& title, Int2 size);
    ~SdlHost() override;

    /// The user's own folder for a program's data. Throws `FatalError` if there is none.
    static std::filesystem::path UserDataFolder(const std::string& program);

    void SetIcon(const Bitmap& icon);

    double BeginFrame() override;
    void SetTargetFrameRate(int framesPerSecond) override { m_FramesPerSecond = framesPerSecond; }
    std::vector<HostEvent> PollEvents() override;
    Int2 ScreenSize() const override;
    bool WantsDrawing() override { return true; }
    Int2 SurfaceSize() const override;
    bool WantsMultisampling() const override;
    void Present() override;
    void SetMixer(Mixer* mixer) override;
    bool SupportsHaptics() const override;
    void PlayHaptic(HapticType type) override;
    void Vibrate() override;
    WallTime WallClock() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
    std::uint64_t ClockSeed() override;
    std::string Locale() const override;
    DeviceInfo Device() const override;
    void OpenUrl(std::string_view url) override;
    void SetClipboard(std::string_view text) override;
    void SetTextInput(bool wanted) override;

private:
    using Clock = std::chrono::steady_clock;
    class Rumble;

    std::optional<HostEvent> Translate(const SDL_Event& event);
    Vec2 ToScreen(int windowX, int windowY) const;

    std::unique_ptr<GlWindow> m_Window;
    std::unique_ptr<Rumble> m_Rumble;
    std::uint32_t m_AudioDevice = 0;
    int m_FramesPerSecond = 60;
    Clock::time_point m_LastFrame = Clock::now();
    Clock::time_point m_NextFrame = m_LastFrame;
};

}  // namespace hh
