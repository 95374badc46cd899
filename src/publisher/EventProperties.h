#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace hh {

using EventValue = std::variant<bool, std::int64_t, double, std::string>;

/// What an analytics event carries besides its name.
using EventProperties = std::map<std::string, EventValue>;

}  // namespace hh
