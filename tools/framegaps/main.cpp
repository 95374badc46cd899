// Watches an X display's picture and reports how long each picture stayed on it: a frame that takes too long shows as
// a long gap between two changes, whatever the program that drew it thinks of its own frames.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

using Clock = std::chrono::steady_clock;

/// An interrupt ends the watch early, and what was seen is still printed.
volatile std::sig_atomic_t g_Interrupted = 0;

/// The root window's pixels, read through shared memory so that a grab costs little more than the copy.
class Grabber {
public:
    // The image comes first, without pixels, because only it knows how long a padded row is and
    // thus how large the segment must be. Image and segment then point at the same memory, into
    // which the X server writes.
    explicit Grabber(Display* display) : m_Display(display) {
        const int screen = DefaultScreen(display);
        m_Image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                  nullptr, &m_Segment, DisplayWidth(display, screen), DisplayHeight(display, screen));
        if (!m_Image) throw std::runtime_error("the display has no shared memory images");
        const auto bytes = static_cast<std::size_t>(m_Image->bytes_per_line) * m_Image->height;
        m_Segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (m_Segment.shmid < 0) throw std::runtime_error("no shared memory for the picture");
        m_Segment.shmaddr = m_Image->data = static_cast<char*>(shmat(m_Segment.shmid, nullptr, 0));
        m_Segment.readOnly = False;
        XShmAttach(display, &m_Segment);
        // Waits until the server has handled the attach request. Marking the segment for removal
        // before that could leave the server nothing to attach to.
        XSync(display, False);
        shmctl(m_Segment.shmid, IPC_RMID, nullptr);  // freed once both sides let go
        // Exactly as long as the segment, which the comparison and the copy in `Changed` depend
        // on.
        m_Last.resize(bytes);
    }

    // The server is told to let go first, and the mapping goes last because the image points into
    // it.
    ~Grabber() {
        XShmDetach(m_Display, &m_Segment);
        XDestroyImage(m_Image);
        shmdt(m_Segment.shmaddr);
    }

    // A copy would detach and free the same segment twice.
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;

    /// Whether the picture differs from the one seen before.
    bool Changed() {
        XShmGetImage(m_Display, DefaultRootWindow(m_Display), m_Image, 0, 0, AllPlanes);
        // Compares every byte, so a single changed pixel counts. The stored picture is replaced
        // just when there is a difference, and otherwise equals the new one anyway.
        if (std::memcmp(m_Last.data(), m_Image->data, m_Last.size()) == 0) return false;
        std::memcpy(m_Last.data(), m_Image->data, m_Last.size());
        return true;
    }

private:
    Display* m_Display;
    XImage* m_Image = nullptr;
    XShmSegmentInfo m_Segment{};
    std::vector<char> m_Last;
};

// Works on its own copy, since `nth_element` reorders the values. The position is rounded down: a
// share of 0.99 over 50 values gives 48.51, so index 48, the second largest. Without values the
// result is 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    double periodMs = 2;
    double longMs = 50;
    CLI::App cli(
        "Grabs the X display's picture every few milliseconds and prints, as one line of JSON, the gaps between "
        "the moments it changed.",
        "frame_gaps");
    cli.add_option("--seconds", seconds, "How long to watch, unless interrupted first (default: 10)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--period", periodMs, "Milliseconds between grabs (default: 2)")->check(CLI::PositiveNumber);
    cli.add_option("--long", longMs, "Gaps at least this long are listed with when they ended (default: 50)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    // A null name means the display that the environment names.
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        fmt::print(stderr, "frame_gaps: cannot open the display, or it cannot share memory\n");
        return 1;
    }
    int status = 0;
    try {
        // Lives inside the `try` block, so it is destroyed while the display connection that it
        // uses is still open.
        Grabber grabber(display);
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(periodMs));
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        const auto millisecondsSince = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };

        std::vector<double> gaps;
        std::vector<std::pair<double, double>> longGaps;  // when it ended, in seconds from the start; how long
        std::optional<Clock::time_point> lastChange;
        grabber.Changed();  // what is already there is no change
        // The handlers merely set a flag, which is about all that a signal handler may do. The
        // loop sees it before its next grab, and the report is still printed.
        std::signal(SIGINT, [](int /*signal*/) { g_Interrupted = 1; });
        std::signal(SIGTERM, [](int /*signal*/) { g_Interrupted = 1; });
        // Each grab is due at a multiple of the period from the start, so waking late does not
        // shift the later ones. After a slow grab the due times may already lie in the past; the
        // sleeps then return at once until the loop has caught up.
        for (auto next = start; next < end && g_Interrupted == 0; next += period) {
            std::this_thread::sleep_until(next);
            if (!grabber.Changed()) continue;
            const auto now = Clock::now();
            // The first change merely starts the first gap, as nobody knows how long the picture
            // before it had been there. Changes at 1.00, 1.02 and 1.10 seconds give gaps of 20 and
            // 80 ms, and with the default limit the second is listed as [1.10, 80].
            if (lastChange) {
                const double gap = millisecondsSince(*lastChange, now);
                gaps.push_back(gap);
                if (gap >= longMs) longGaps.emplace_back(millisecondsSince(start, now) / 1000, gap);
            }
            // A picture that still stands when the watch ends adds no gap, because no change
            // closes it.
            lastChange = now;
        }
        std::vector<std::string> listed;
        for (const auto& [when, gap] : longGaps) listed.push_back(fmt::format("[{:.2f}, {:.0f}]", when, gap));
        // Doubled braces print as single ones. The number of changes is one more than the gaps,
        // except that without any change both are 0.
        fmt::print(R"({{"changes": {}, "gap_ms_p50": {:.1f}, "gap_ms_p99": {:.1f}, "gap_ms_max": {:.1f}, )"
                   R"("long_gaps": [{}]}})"
                   "\n",
                   gaps.size() + (lastChange ? 1 : 0), Percentile(gaps, 0.5), Percentile(gaps, 0.99),
                   gaps.empty() ? 0 : *std::ranges::max_element(gaps), fmt::join(listed, ", "));
    } catch (const std::exception& error) {
        // Errors go to the error stream, so the standard output carries nothing but the JSON line.
        fmt::print(stderr, "frame_gaps: {}\n", error.what());
        status = 1;
    }
    XCloseDisplay(display);
    return status;
}
