#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace hh {

/// Nothing unless the whole text is a decimal number that fits.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace hh
