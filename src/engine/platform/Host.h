#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hh {

class Mixer;

enum class HapticType { Selection, Success, LightImpact, MediumImpact, HeavyImpact };

enum class Key { Space, Backspace, Enter };

struct HostEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, Text, Pause, Resume, Quit };

    Kind kind = Kind::PointerMove;
    Vec2 position;  // pixels from the screen's bottom left
    Key key = Key::Space;
    std::string text;  // UTF-8
};

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    std::string graphics;
    int processorCount = 0;
    int memoryMegabytes = 0;
    float dotsPerInch = 0;
    float batteryLevel = -1;  // 0..1, or -1 without a battery
    bool charging = false;
};

using WallTime = std::chrono::system_clock::time_point;

/// Everything that the game gets from the machine or does to it. Reach it through `Application::GetHost`.
class Host {
public:
    virtual ~Host() = default;

    /// Waits until the next frame is due, and returns the real seconds since the last one.
    virtual double BeginFrame() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual std::vector<HostEvent> PollEvents() = 0;

    /// The game's picture in pixels: never wider than 9:16, so a wider window shows it between bars.
    virtual Int2 ScreenSize() const = 0;
    /// Whether to draw this frame. If so, a GL context is current and `Present` follows.
    virtual bool WantsDrawing() = 0;
    /// The size of the default framebuffer, in whose middle the picture goes.
    virtual Int2 SurfaceSize() const = 0;
    virtual bool WantsMultisampling() const = 0;
    virtual void Present() = 0;

    /// Plays `mixer` from now on, or nothing for null.
    virtual void SetMixer(Mixer* mixer) = 0;
    virtual bool SupportsHaptics() const = 0;
    virtual void PlayHaptic(HapticType type) = 0;
    virtual void Vibrate() = 0;

    /// UTC. This and `UtcOffset` are safe from any thread.
    virtual WallTime WallClock() const = 0;
    /// Local time less UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
    virtual std::uint64_t ClockSeed() = 0;
    /// Such as "en" or "de_DE".
    virtual std::string Locale() const = 0;
    virtual DeviceInfo Device() const = 0;

    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    /// Whether `Text` events are wanted, which may bring up a keyboard.
    virtual void SetTextInput(bool wanted) = 0;
};

}  // namespace hh
