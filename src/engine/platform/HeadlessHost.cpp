/*
 * Stands in for a real device with a clock that moves only when told to and a queue of scripted
 * events. Each `BeginFrame` moves the clock on by one fixed frame and, while a mixer and a capture
 * buffer are both set, mixes that frame's share of sound. Input waits in the queue until
 * `PollEvents` takes it.
 */
#include "engine/platform/HeadlessHost.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/audio/Mixer.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/ScreenSize.h"

namespace hh {

HeadlessHost::HeadlessHost(Options options) : m_Options(std::move(options)) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Send(HostEvent event) { m_Events.push_back(std::move(event)); }

// Remembers the position as well, because `Release` takes none and lifts the pointer where it last
// was.
void HeadlessHost::Press(const Vec2& position) { Send({HostEvent::Kind::PointerDown, m_Pointer = position}); }

void HeadlessHost::MoveTo(const Vec2& position) { Send({HostEvent::Kind::PointerMove, m_Pointer = position}); }

void HeadlessHost::Release() { Send({HostEvent::Kind::PointerUp, m_Pointer}); }

void HeadlessHost::AdvanceWallClock(std::chrono::seconds time) { m_WallSeconds += static_cast<double>(time.count()); }

double HeadlessHost::BeginFrame() {
    const double seconds = 1.0 / m_Options.framesPerSecond;
    m_WallSeconds += seconds;
    if (m_Mixer && m_Capture) {
        // The cast drops any fraction of a sample.
        const auto count = static_cast<std::size_t>(Mixer::kSampleRate / m_Options.framesPerSecond);
        m_Capture->resize(m_Capture->size() + count);
        // The span is taken after the resize, which may move the buffer, and covers only the newly
        // added tail.
        m_Mixer->Mix(std::span(*m_Capture).last(count));
    }
    return seconds;
}

// Leaves an empty queue behind, so an event is delivered once.
std::vector<HostEvent> HeadlessHost::PollEvents() { return std::exchange(m_Events, {}); }

Int2 HeadlessHost::ScreenSize() const { return PictureSize(m_Options.size); }

bool HeadlessHost::WantsDrawing() {
    // Once made, the window is kept even if drawing is turned off and on again.
    if (m_Drawing && !m_Window) m_Window = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "", m_Options.size);
    return m_Drawing;
}

// Waiting for the driver makes the frame's measured cost the true one.
void HeadlessHost::Present() { glFinish(); }

void HeadlessHost::SetMixer(Mixer* mixer) {
    m_Mixer = mixer;
    if (mixer) mixer->onStart = [this](const AudioClip& clip) { m_Record.sounds.push_back(clip.name); };
}

WallTime HeadlessHost::WallClock() const {
    // Rounding hides the error of summing binary fractions: sixty frames of 1/60 second come out
    // as exactly 1,000,000 microseconds.
    return m_Options.startTime +
           std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(m_WallSeconds));
}

DeviceInfo HeadlessHost::Device() const {
    return {.model = "Headless",
            .operatingSystem = "Linux",
            .processor = "Generic",
            .graphics = "None",
            .processorCount = 8,
            .memoryMegabytes = 4096,
            .dotsPerInch = 160};
}

}  // namespace hh
