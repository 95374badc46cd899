/*
 * Parses screen sizes and works out how large a picture fits a surface.
 */
#include "engine/platform/ScreenSize.h"

#include <charconv>

namespace hh {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means stray characters, as in "540px". Empty text leaves 0, which
    // the range refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 64 || side > 8192) return std::nullopt;
    return side;
}

}  // namespace

std::optional<Int2> ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Int2(*width, *height);
}

// Adding 15 rounds the width up: height 960 gives 540, and 961 gives 541.
Int2 PictureSize(Int2 surface) { return glm::max(Int2(std::min(surface.x, (surface.y * 9 + 15) / 16), surface.y), 1); }

}  // namespace hh
