/*
 * Measures text, finds links in it and draws it as layers of glyph quads. Painting and link lookup
 * share one cached layout, so a link's area matches the letters on screen.
 */
#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPainter.h"

namespace hh {
namespace {

// Fractions of the font size.
constexpr float kGlowGrow = 0.07f;
constexpr float kGlowSoftness = 0.09f;
/// Hides the atlas's steps in very large type, and is far less than a pixel in the rest.
constexpr float kLeastSoftness = 0.003f;

}  // namespace

Vec2 Text::PreferredSize() const {
    TextFormat fullSize = format;
    // A shrunken size would depend on the room there is now. This layout bypasses the cache, which
    // would otherwise be replaced by one in another format.
    fullSize.shrinkToFit = false;
    return TextLayout::Make(text, fullSize, UIFrame::Of(&Object()).rect).size;
}

std::string Text::LinkAt(const Vec2& screen) const {
    const UIFrame frame = UIFrame::Of(&Object());
    const TextLayout& layout = LayoutIn(frame.rect);
    const Vec2 point = frame.ToLocal(screen);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // A negative index marks a glyph outside any link. A point on no link gives an empty
        // string.
        if (glyph.link >= 0 && glyph.rect.Contains(point)) return layout.links[static_cast<std::size_t>(glyph.link)];
    }
    return {};
}

void Text::Paint(UIPainter& painter) const {
    const TextLayout& layout = LayoutIn(painter.LocalRect());

    // Each layer is finished before the next, so that no letter's outline covers its neighbour.
    const auto paintLayer = [&](const Vec2& offset, float grow, float softness, auto colorOf) {
        UIQuad quad{.kind = UIQuad::Kind::Glyph, .softness = std::max(softness, kLeastSoftness), .grow = grow};
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            quad.corners = UIPainter::CornersOf({glyph.rect.min + offset, glyph.rect.max + offset});
            quad.uv = UIPainter::CornersOf(glyph.uv);
            quad.colors.fill(colorOf(glyph));
            painter.Add(quad);
        }
    };
    const auto faded = [&](const Color& layer) { return layer.WithAlpha(layer.a * color.a); };
    const auto backing = [&](const Color& layer) {
        // The painter's alpha only feeds the fade here; `UIPainter::Add` multiplies it in later.
        return faded(layer.WithAlpha(layer.a * BackingFade(color.a * painter.Alpha())));
    };
    // A glyph with its own color still fades with the whole text: alpha 0.5 in a text at 0.5 gives
    // 0.25.
    const auto face = [&](const TextLayout::Glyph& glyph) { return glyph.colored ? faded(glyph.color) : color; };

    // Layers go from back to front: glow, shadow, outline, face.
    if (style.glow > 0) {
        paintLayer({}, kGlowGrow, kGlowSoftness,
                   [&](auto& glyph) { return face(glyph).WithAlpha(style.glow * color.a); });
    }
    if (style.shadowColor.a > 0) {
        // The offset is a share of the font size, so it follows a text that shrinks. Growing by
        // the outline's width makes this the shadow of the outlined letter.
        paintLayer(style.shadowOffset * layout.fontSize, style.outlineWidth, 0,
                   [&](auto&) { return backing(style.shadowColor); });
    }
    if (style.outlineWidth > 0)
        paintLayer({}, style.outlineWidth, 0, [&](auto&) { return backing(style.outlineColor); });
    paintLayer({}, 0, 0, face);
}

const TextLayout& Text::LayoutIn(const Rect& box) const {
    // Each input of the layout must be compared here, or a change to it would leave old glyphs on
    // screen. The returned reference is good only until a later call finds a change.
    if (!m_Cache || m_Cache->text != text || m_Cache->format != format || m_Cache->box != box) {
        m_Cache = Cache{text, format, box, TextLayout::Make(text, format, box)};
    }
    return m_Cache->layout;
}

}  // namespace hh
