/*
 * Converts hex text to a colour, and colours to and from hue, saturation and value.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hh {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "12345G" ends early and is
    // refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

Color Color::FromHsv(const Hsv& hsv) {
    const auto channel = [&](float offset) {
        // Only the hue's fraction counts, so 1.25 equals 0.25.
        const float k = std::fmod(offset + (hsv.h - std::floor(hsv.h)) * 6, 6.0f);
        return hsv.v - hsv.v * hsv.s * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    // A grey has no hue, and returning here avoids dividing by zero.
    if (range <= 0) return {0, 0, high};
    float sixths = (r - g) / range + 4;
    if (high == r) {
        sixths = (g - b) / range;
    } else if (high == g) {
        sixths = (b - r) / range + 2;
    }
    // Magenta (1, 0, 1) gives -1 sixths, which wraps to 5/6.
    return {(sixths < 0 ? sixths + 6 : sixths) / 6, range / high, high};
}

}  // namespace hh
