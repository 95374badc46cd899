#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The shipped files, by their path under assets/, such as "Tuning/Stages.json".
namespace hh::Resources {

/// The folders to search, first match winning. For the application.
void SetFolders(std::vector<std::filesystem::path> folders);
/// ../share/huehaul, counted from the running program's folder.
std::filesystem::path ShippedFolder();

std::optional<std::filesystem::path> Find(std::string_view path);
/// The file's bytes, or none if it is missing or unreadable.
std::optional<std::string> TryRead(std::string_view path);
/// Throws `AssetError` if it is missing or unreadable.
std::string Read(std::string_view path);
/// The sorted names, without the extension, of the files in `folder` that end in `extension` (".wav").
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace hh::Resources
