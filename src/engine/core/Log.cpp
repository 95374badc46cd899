#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace hh::Log {
namespace {

// Not `AppScoped`: whoever runs an application listens from before its start until after its end.
std::recursive_mutex g_Lock;
Sink g_Sink;

void WriteToConsole(Level level, std::string_view text) {
    static const bool verbose = std::getenv("HUEHAUL_VERBOSE") != nullptr;
    if (level == Level::Info && !verbose) return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(g_Lock);
    return std::exchange(g_Sink, std::move(sink));
}

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(g_Lock);
    if (g_Sink) {
        g_Sink(level, text);
    } else {
        WriteToConsole(level, text);
    }
}

void KeepConsoleApart() {
    for (int stream = 0; stream <= 2; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1) continue;
        const int opened = ::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) ::close(opened);  // a lower stream was open after all
    }
}

}  // namespace hh::Log
