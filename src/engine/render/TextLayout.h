#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace hh {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// Widths and offsets are fractions of the font size.
struct TextStyle {
    Color outlineColor = kClear;
    float outlineWidth = 0;  // up to 0.15
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -0.06f};
    /// "_GlowPower", 0..1: a soft halo in the text's colour.
    float glow = 0;
};

struct TextFormat {
    float fontSize = 48;  // the em, in the box's units
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    /// Break lines at spaces to stay within the box's width.
    bool wrap = false;
    /// Make the text smaller where it would not fit the box.
    bool shrinkToFit = true;
    /// Understand <color=#RRGGBB[AA]>, <size=N%>, <b>, <u> and <link="id">.
    bool richText = true;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text set in the game's one font, as quads on the glyph atlas of signed distances.
struct TextLayout {
    struct Glyph {
        Rect rect;  // includes the margin that outline and glow need
        Rect uv;
        Color color;  // from the markup; white elsewhere
        bool colored = false;
        int link = -1;  // into `links`
    };

    /// A box of zero size puts no limit on the text.
    static TextLayout Make(std::string_view text, const TextFormat& format, const Rect& box);

    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
    Vec2 size;
    float fontSize = 0;  // after shrinking
};

}  // namespace hh
