#pragma once

#include <string>
#include <string_view>

#include "publisher/Json.h"

/// Forgiving readers of a decoded event. Each gives its fallback if `dictionary` is no object, or the value is missing,
/// null or unreadable. Numbers and flags may come as text, which is read the same in every locale.
namespace hh::QelSdkUtils {

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, std::string_view fallback = {});
double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, double fallback = 0);
/// A fraction is unreadable.
int GetIntFromDictionary(const Json& dictionary, std::string_view key, int fallback = 0);
bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool fallback = false);

inline std::string ToInvariantString(const Json& value) { return TextOf(value); }

}  // namespace hh::QelSdkUtils
