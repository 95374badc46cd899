#include "publisher/sdk/AnalyticsFile.h"

#include <fstream>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace hh::sdk::AnalyticsFile {
namespace {

constexpr std::size_t kKeptBytes = kMaxBytes / 2;

void DropOlderLines() {
    const std::string text = Files::Read(Path()).value_or("");
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), kKeptBytes));
    Files::Replace(Path(), cut == std::string::npos ? "" : text.substr(cut + 1));
}

bool TryAppend(std::string_view line) {
    if (line.size() >= kMaxBytes - kKeptBytes) return false;
    std::error_code missing;
    const auto size = std::filesystem::file_size(Path(), missing);
    if (!missing && size + line.size() >= kMaxBytes) DropOlderLines();
    std::ofstream file(Path(), std::ios::app | std::ios::binary);
    return static_cast<bool>(file << line << '\n' << std::flush);
}

}  // namespace

std::filesystem::path Path() { return Application::DataFolder() / "Analytics.jsonl"; }

void Append(std::string_view line) {
    if (!TryAppend(line)) Log::Warning("An event could not be written to {}", Path().string());
}

void Delete() {
    std::error_code error;
    std::filesystem::remove(Path(), error);
    if (error) Log::Warning("Cannot delete {}: {}", Path().string(), error.message());
}

}  // namespace hh::sdk::AnalyticsFile
