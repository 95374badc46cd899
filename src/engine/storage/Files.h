#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Files that the game stores. Bytes travel as strings.
namespace hh::Files {

/// None if the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file whole, so that a kill or a full disk leaves either the old one or the new one. Makes missing
/// folders. A failure is logged as an error and reported as false.
bool Replace(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file with the suffix ".corrupt", over any earlier one.
void SetAside(const std::filesystem::path& path);

}  // namespace hh::Files
