#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace hh {

/// Keeps its keys in the order in which they were added, which the publisher's services rely on.
using Json = nlohmann::ordered_json;

/// For text from outside. Blank text reads as null; throws if the text is not JSON or is nested unreasonably deep.
Json ParseJson(std::string_view text);
/// Compact. Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& value);
/// A string without its quotes, anything else as JSON.
std::string TextOf(const Json& value);

}  // namespace hh
