#include "publisher/sdk/AnalyticsFile.h"

#include <atomic>
#include <cerrno>

#include "engine/Application.h"
#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace hh::sdk::AnalyticsFile {
namespace {

constexpr std::size_t kKeptBytes = kMaxBytes / 2;

AppScoped<std::atomic<bool>> g_IsFailing;

void DropOlderLines() {
    const Files::Contents contents = Files::Load(Path(), 2 * kMaxBytes);
    if (contents.state == Files::Contents::State::Damaged) Files::SetAside(Path(), contents.reason);
    if (contents.state != Files::Contents::State::Read) return;
    const std::string& text = contents.bytes;
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), kKeptBytes));
    Files::Replace(Path(), cut == std::string::npos ? "" : text.substr(cut + 1));
}

bool TryAppend(std::string_view line) {
    if (line.size() >= kMaxBytes - kKeptBytes) {
        errno = EFBIG;
        return false;
    }
    std::error_code missing;
    // Only the file itself is measured: whatever else stands there is set aside by the append.
    const bool isFile = std::filesystem::symlink_status(Path(), missing).type() == std::filesystem::file_type::regular;
    const auto size = isFile ? std::filesystem::file_size(Path(), missing) : 0;
    if (isFile && !missing && size + line.size() >= kMaxBytes) DropOlderLines();
    return Files::Append(Path(), line);
}

}  // namespace

std::filesystem::path Path() { return Application::DataFolder() / "Analytics.jsonl"; }

void Append(std::string_view line) {
    // One warning for a run of failures: a file that cannot be written is not news at every event.
    if (TryAppend(line)) {
        *g_IsFailing = false;
    } else if (!g_IsFailing->exchange(true)) {
        Log::Warning("An event could not be written to {}: {}", Path().string(),
                     std::generic_category().message(errno));
    }
}

void Delete() {
    std::error_code error;
    std::filesystem::remove(Path(), error);
    if (error) Log::Warning("Cannot delete {}: {}", Path().string(), error.message());
}

}  // namespace hh::sdk::AnalyticsFile
