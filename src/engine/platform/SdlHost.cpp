/*
 * Connects the game to a desktop through SDL: window, input, frame timing, sound, rumble and
 * system queries. SDL's events are translated into the engine's own, with positions turned from
 * window units, counted from the top, into picture pixels counted from the bottom. Sound takes
 * another path: once `SetMixer` has opened a device, SDL calls the mixer from its own audio
 * thread.
 */
#include "engine/platform/SdlHost.h"

#include <csignal>
#include <ctime>
#include <thread>
#include <utility>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/QuietConsole.h"
#include "engine/platform/ScreenSize.h"
#include "engine/render/Texture.h"

namespace hh {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

void FillAudio(void* mixer, Uint8* bytes, int size) {
    // SDL counts in bytes, so a buffer of 2048 bytes is 512 samples to the mixer.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
}

std::optional<HostEvent> KeyEvent(SDL_Keycode code) {
    const auto press = [](Key key) { return HostEvent{.kind = HostEvent::Kind::KeyDown, .key = key}; };
    if (code == SDLK_SPACE) return press(Key::Space);
    if (code == SDLK_BACKSPACE) return press(Key::Backspace);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return press(Key::Enter);
    return std::nullopt;
}

}  // namespace

/// The first device that can shake, if there is one.
class SdlHost::Rumble {
public:
    Rumble() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
        m_Device.reset(SDL_HapticOpen(0));
        // A device that opens but cannot do a simple rumble is closed again, so `Exists` answers
        // for both.
        if (m_Device && SDL_HapticRumbleInit(m_Device.get()) != 0) m_Device.reset();
    }

    bool Exists() const { return m_Device != nullptr; }

    void Play(float strength, Uint32 milliseconds) {
        if (m_Device) SDL_HapticRumblePlay(m_Device.get(), strength, milliseconds);
    }

private:
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> m_Device{nullptr, &SDL_HapticClose};
};

SdlHost::SdlHost(const std::string& title, Int2 size) {
    // The first finger then arrives as the mouse, so there is one pointer to follow.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Lets the click that brings the window to the front reach the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A script's background job starts with it ignored, and SDL leaves an ignored signal alone.
    std::signal(SIGINT, SIG_DFL);
    // The video subsystem starts in here, so the hints above have to be set by now and the text
    // input call below has to wait.
    m_Window = std::make_unique<GlWindow>(GlWindow::Kind::OnDisplay, title, size);
    m_Rumble = std::make_unique<Rumble>();
    // On systems without an on-screen keyboard SDL starts with text input on, whereas here it
    // stays off until `SetTextInput` asks for it.
    SDL_StopTextInput();
}

SdlHost::~SdlHost() {
    // The haptic device and the window must be given back while SDL is still running.
    m_Rumble.reset();
    m_Window.reset();
    SDL_Quit();
}

std::filesystem::path SdlHost::UserDataFolder(const std::string& program) {
    const SdlMemory<char> path(SDL_GetPrefPath("", program.c_str()), &SDL_free);
    if (!path) throw FatalError(fmt::format("Cannot find a data folder: {}", SDL_GetError()));
    return path.get();
}

void SdlHost::SetIcon(const Bitmap& icon) {
    // SDL wants writable pixels, and the surface only borrows them, so this copy has to outlive
    // it. A row is four bytes a pixel: 256 bytes for an icon 64 wide.
    auto pixels = icon.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window->Handle(), surface);
    // The window has its own copy of the icon by now.
    SDL_FreeSurface(surface);
}

double SdlHost::BeginFrame() {
    // At 60 frames a second, a frame due at 100 ms that wakes at 101 sets the next for 116.7, not
    // 117.7. One that wakes at 130 makes the next due at once, with no burst of frames to catch
    // up. The inner `max` keeps a rate of zero from dividing by zero.
    std::this_thread::sleep_until(m_NextFrame);
    const auto now = Clock::now();
    // Counting from when the frame was due keeps the rate steady; a late frame is not made up for.
    m_NextFrame =
        std::max(now, m_NextFrame + Clock::duration(std::chrono::seconds(1)) / std::max(1, m_FramesPerSecond));
    return std::chrono::duration<double>(now - std::exchange(m_LastFrame, now)).count();
}

std::vector<HostEvent> SdlHost::PollEvents() {
    std::vector<HostEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Events that mean nothing to the game translate to none and are dropped.
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

std::optional<HostEvent> SdlHost::Translate(const SDL_Event& event) {
    using enum HostEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:  // also SIGINT and SIGTERM
            return HostEvent{Quit};
        case SDL_MOUSEMOTION:
            return HostEvent{PointerMove, ToScreen(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return HostEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp,
                             ToScreen(event.button.x, event.button.y)};
        case SDL_KEYDOWN:
            return KeyEvent(event.key.keysym.sym);
        case SDL_TEXTINPUT:
            return HostEvent{.kind = Text, .text = event.text.text};
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    return HostEvent{Pause};
                // Several window events lead to `Resume`, so one can arrive without a `Pause`
                // before it.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    return HostEvent{Resume};
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

// In a window of 1000x500 units with a surface of 2000x1000 pixels, the picture is 563 wide and
// each side bar 718.5. The point (500, 100) becomes (1000, 800) on the surface and (281.5, 800) in
// the picture. A point on the left bar gets a negative x, and one on the right bar an x beyond the
// picture's width.
Vec2 SdlHost::ToScreen(int windowX, int windowY) const {
    Int2 window;
    SDL_GetWindowSize(m_Window->Handle(), &window.x, &window.y);
    const Vec2 surface = SurfaceSize();
    const Vec2 point = Vec2(windowX, window.y - windowY) * surface / Vec2(glm::max(window, 1));
    return point - (surface - Vec2(ScreenSize())) / 2.0f;
}

Int2 SdlHost::ScreenSize() const { return PictureSize(SurfaceSize()); }

Int2 SdlHost::SurfaceSize() const { return m_Window->DrawableSize(); }

// On a software renderer it would nearly double the cost of a frame.
bool SdlHost::WantsMultisampling() const {
    const std::string& name = m_Window->RendererName();
    return !name.starts_with("llvmpipe") && !name.starts_with("softpipe");
}

void SdlHost::Present() { SDL_GL_SwapWindow(m_Window->Handle()); }

void SdlHost::SetMixer(Mixer* mixer) {
    // Closing waits for a running callback to finish, so the old mixer is no longer in use once
    // this returns.
    if (m_AudioDevice != 0) SDL_CloseAudioDevice(std::exchange(m_AudioDevice, 0));
    if (!mixer) return;

    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = 512,
                               .callback = FillAudio,
                               .userdata = mixer};
    // The console is muted only within this statement, so the warning below can still be seen.
    if (const QuietConsole quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Allowing no changes makes SDL convert to whatever the hardware takes, so `FillAudio` can
        // count on mono floats at the mixer's rate.
        m_AudioDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (m_AudioDevice == 0) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        return;
    }
    // A device opens paused, and this starts the callbacks.
    SDL_PauseAudioDevice(m_AudioDevice, 0);
}

bool SdlHost::SupportsHaptics() const { return m_Rumble->Exists(); }

void SdlHost::PlayHaptic(HapticType type) {
    // Strengths run from 0 to 1 and times are in milliseconds. Without a device `Play` does
    // nothing, so callers need not ask `SupportsHaptics` first.
    switch (type) {
        case HapticType::Selection:
            return m_Rumble->Play(0.2f, 15);
        case HapticType::Success:
            return m_Rumble->Play(0.6f, 90);
        case HapticType::LightImpact:
            return m_Rumble->Play(0.3f, 25);
        case HapticType::MediumImpact:
            return m_Rumble->Play(0.6f, 40);
        case HapticType::HeavyImpact:
            return m_Rumble->Play(1, 60);
    }
}

void SdlHost::Vibrate() { m_Rumble->Play(0.8f, 250); }

std::chrono::seconds SdlHost::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a struct of the caller's own, where `localtime` would share one buffer between
    // threads.
    localtime_r(&now, &local);
    // Counted eastwards and including summer time, so two hours ahead of UTC gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::uint64_t SdlHost::ClockSeed() { return static_cast<std::uint64_t>(WallClock().time_since_epoch().count()); }

std::string SdlHost::Locale() const {
    // The list comes in order of preference and in a single block, so its first entry is used and
    // one `SDL_free` releases it all.
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    if (!locales || !locales->language) return "en";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

DeviceInfo SdlHost::Device() const {
    utsname system{};
    uname(&system);
    DeviceInfo device{.model = "PC",
                      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                      .processor = system.machine,
                      .graphics = m_Window->RendererName(),
                      .processorCount = SDL_GetCPUCount(),
                      .memoryMegabytes = SDL_GetSystemRAM()};
    SDL_GetDisplayDPI(0, &device.dotsPerInch, nullptr, nullptr);
    int percent = -1;
    device.charging = SDL_GetPowerInfo(nullptr, &percent) == SDL_POWERSTATE_CHARGING;
    // An unknown charge stays at -1 and leaves `batteryLevel` at its own -1; a charge of 57
    // becomes 0.57.
    if (percent >= 0) device.batteryLevel = static_cast<float>(percent) / 100;
    return device;
}

void SdlHost::OpenUrl(std::string_view url) {
    // The copy adds the terminating null that a string view need not have.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

void SdlHost::SetClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void SdlHost::SetTextInput(bool wanted) {
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace hh
