#pragma once

#include <atomic>
#include <memory>

#include "engine/platform/Host.h"

namespace hh {

class GlWindow;

/// A host without a window, for tests and tools: a stepped clock, a scripted pointer, and a record of what the game did
/// to the device. The same options and script give the same run.
class HeadlessHost final : public Host {
public:
    struct Options {
        Int2 size{540, 960};
        int framesPerSecond = 60;
        std::uint64_t seed = 1;
        std::string locale = "en";
        WallTime startTime = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
        bool supportsHaptics = true;
        bool multisampling = true;
    };

    struct Record {
        std::vector<std::string> sounds;  // clip names, as they started
        std::vector<HapticType> haptics;
        int vibrations = 0;
        std::vector<std::string> openedUrls;
        std::string clipboard;
    };

    explicit HeadlessHost(Options options);
    ~HeadlessHost() override;

    /// The game sees these in its next frame. Positions are pixels from the bottom left.
    void Send(HostEvent event);
    void Press(const Vec2& position);
    void MoveTo(const Vec2& position);
    void Release();

    void AdvanceWallClock(std::chrono::seconds time);
    /// Drawing is off until asked for. The first drawn frame makes an offscreen GL context.
    void SetDrawing(bool drawing) { m_Drawing = drawing; }
    /// From now on, appends the mixer's output to `samples`; null stops that.
    void CaptureAudio(std::vector<float>* samples) { m_Capture = samples; }
    Record& Recorded() { return m_Record; }

    double BeginFrame() override;
    void SetTargetFrameRate(int /*framesPerSecond*/) override {}
    std::vector<HostEvent> PollEvents() override;
    Int2 ScreenSize() const override;
    bool WantsDrawing() override;
    Int2 SurfaceSize() const override { return m_Options.size; }
    bool WantsMultisampling() const override { return m_Options.multisampling; }
    void Present() override;
    void SetMixer(Mixer* mixer) override;
    bool SupportsHaptics() const override { return m_Options.supportsHaptics; }
    void PlayHaptic(HapticType type) override { m_Record.haptics.push_back(type); }
    void Vibrate() override { ++m_Record.vibrations; }
    WallTime WallClock() const override;
    std::chrono::seconds UtcOffset() const override { return {}; }
    std::uint64_t ClockSeed() override { return m_Options.seed; }
    std::string Locale() const override { return m_Options.locale; }
    DeviceInfo Device() const override;
    void OpenUrl(std::string_view url) override { m_Record.openedUrls.emplace_back(url); }
    void SetClipboard(std::string_view text) override { m_Record.clipboard = text; }
    void SetTextInput(bool /*wanted*/) override {}

private:
    Options m_Options;
    Record m_Record;
    std::vector<HostEvent> m_Events;
    Vec2 m_Pointer;
    std::atomic<double> m_WallSeconds = 0;
    bool m_Drawing = false;
    std::unique_ptr<GlWindow> m_Window;
    Mixer* m_Mixer = nullptr;
    std::vector<float>* m_Capture = nullptr;
};

}  // namespace hh
