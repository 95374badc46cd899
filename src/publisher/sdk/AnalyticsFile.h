#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

/// Where analytics events end up: one JSON object a line, in the data folder.
namespace hh::sdk::AnalyticsFile {

inline constexpr std::size_t kMaxBytes = 256 * 1024;

std::filesystem::path Path();
/// A full file first loses its older half. A line that cannot be written is dropped with a warning.
void Append(std::string_view line);
void Delete();

}  // namespace hh::sdk::AnalyticsFile
