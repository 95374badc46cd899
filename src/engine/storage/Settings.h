#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key-value store, safe from any thread. Changes reach the file at the end of the frame, or at `Flush`.
/// Reading a key as another type than it was written with gives the fallback.
namespace hh::Settings {

/// Loads the file; a damaged one is set aside with a warning. For the application.
void Open(const std::filesystem::path& file);
/// Writes the file if anything changed since the last write. Main thread only.
void Flush();

bool Has(std::string_view key);
void Remove(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace hh::Settings
