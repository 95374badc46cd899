#pragma once

#include <array>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace hh {

/// One piece of the UI, in screen pixels with y up. Corners run bottom left, top left, top right, bottom right; a
/// triangle repeats its last one.
struct UIQuad {
    enum class Kind {
        /// `texture` times the colour; plain colour without one.
        Picture,
        /// A rounded rectangle with smooth edges, worked out for each pixel. `uv` is then the position from its centre.
        Shape,
        /// From the glyph atlas.
        Glyph,
    };

    Kind kind = Kind::Picture;
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uv;
    std::array<Color, 4> colors;
    Rect clip{{-1e6f, -1e6f}, {1e6f, 1e6f}};
    Texture* texture = nullptr;

    // A shape's measures, in the units of its `uv`.
    Vec2 halfSize;
    float cornerRadius = 0;
    float strokeWidth = 0;  // 0 fills it; more draws only a rim that wide
    /// Blurs the edge: of a shape in its units, of a glyph as a fraction of the font size.
    float softness = 0;
    /// Thickens a glyph by this fraction of the font size, for outlines and glow.
    float grow = 0;
};

/// Back to front.
using UIDrawList = std::vector<UIQuad>;

}  // namespace hh
