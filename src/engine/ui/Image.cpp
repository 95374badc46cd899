/*
 * Turns an image into textured or shape quads with a colour and a coordinate at each corner. Paint
 * picks one of three routes: nine slices for a bordered sprite without a fill, a fan of triangles
 * for a partial radial fill, or a single quad for the rest. Colours and coordinates are worked out
 * from a corner's place in the full rectangle, so a partial fill crops the picture instead of
 * squeezing it.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPainter.h"

namespace hh {
namespace {

using Corners = std::array<Vec2, 4>;

/// How far outside a shape its blur shows, as a share of the softness.
constexpr float kSoftReach = 0.6f;

// The smaller ratio wins: a 50 by 50 picture in a 200 by 100 rectangle is doubled to 100 by 100
// and centred.
Rect FitInside(const Rect& rect, const Vec2& size) {
    const Vec2 ratio = rect.Size() / size;
    const Vec2 half = size * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

/// The triangles that cover `turns` of `rect`, clockwise from the top.
template <class Emit>
void Sweep(const Rect& rect, float turns, Emit emit) {
    const auto onEdge = [&](float turn) {
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        // Dividing by the larger component pushes the direction out to the edge, so an eighth of a
        // turn hits the corner whatever the proportions.
        return rect.Center() + rect.Size() * 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    float from = 0;
    // Splitting at the corners keeps each triangle's outer side on one edge. For 0.3 turns it
    // emits 0 to 0.125 and 0.125 to 0.3, then nothing more.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        const float to = std::min(corner, turns);
        if (to > from) emit(Corners{rect.Center(), onEdge(from), onEdge(to), onEdge(to)});
        from = to;
    }
}

}  // namespace

void Image::Paint(UIPainter& painter) const {
    Rect rect = painter.LocalRect();
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || amount <= 0) return;
    // Slices cannot show a part of the picture, so a filled image is never sliced.
    if (sprite.texture && sprite.border != Vec4(0) && fill == Fill::None) return PaintSliced(painter);

    UIQuad quad;
    float bleed = 0;  // room for a shape's smooth edge
    if (sprite.texture) {
        quad.texture = sprite.texture.get();
        // The size of the sprite's part of the texture in pixels; a flipped sprite has a negative
        // extent, hence the absolute value.
        if (preserveAspect) rect = FitInside(rect, Vec2(sprite.texture->Size()) * glm::abs(sprite.uv.Size()));
    } else if (cornerRadius > 0 || strokeWidth > 0 || softness > 0 || !painter.IsUpright()) {
        quad.kind = UIQuad::Kind::Shape;
        quad.halfSize = rect.Size() * 0.5f;
        // Half the shorter side is the limit: a radius of 50 on 100 by 40 becomes 20, a pill.
        quad.cornerRadius = std::min({cornerRadius, quad.halfSize.x, quad.halfSize.y});
        quad.strokeWidth = strokeWidth;
        quad.softness = softness;
        bleed = softness * kSoftReach + painter.PixelSize();
    }

    const auto emit = [&](const Corners& corners) {
        quad.corners = corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            quad.colors[i] = ColorAt(rect, corners[i]);
            // For a shape this is the offset from the centre, which passes the half size where the
            // quad includes the bleed.
            quad.uv[i] = quad.kind == UIQuad::Kind::Shape
                             ? corners[i] - rect.Center()
                             : sprite.uv.min + sprite.uv.Size() * (corners[i] - rect.min) / rect.Size();
        }
        painter.Add(quad);
    };

    Rect covered{rect.min - bleed, rect.max + bleed};
    if (amount < 1) {
        if (fill == Fill::Radial) return Sweep(covered, amount, emit);
        const int axis = fill == Fill::Horizontal ? 0 : 1;
        // Measured on the rectangle without its bleed, so half of a 100 wide image ends at 50.
        covered.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
    }
    emit(UIPainter::CornersOf(covered));
}

Color Image::ColorAt(const Rect& rect, const Vec2& point) const {
    return color * Lerp(bottomTint, kWhite, (point.y - rect.min.y) / rect.Size().y);
}

void Image::PaintSliced(UIPainter& painter) const {
    const Rect& rect = painter.LocalRect();
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    // Shrinks borders that do not fit: 30 and 30 in a width of 40 become 20 each, leaving no
    // middle. Otherwise the factor is 1.
    const Vec2 squeeze = rect.Size() / glm::max(low + high, rect.Size());
    const Vec2 texel = 1.0f / Vec2(sprite.texture->Size());
    const Corners lines{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    // The borders are not squeezed here, so a shrunken one still shows its whole part of the
    // texture.
    const Corners uvs{sprite.uv.min, sprite.uv.min + low * texel, sprite.uv.max - high * texel, sprite.uv.max};

    UIQuad quad;
    quad.texture = sprite.texture.get();
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            quad.corners = UIPainter::CornersOf({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}});
            quad.uv = UIPainter::CornersOf({{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
            for (std::size_t i = 0; i < quad.colors.size(); ++i) quad.colors[i] = ColorAt(rect, quad.corners[i]);
            painter.Add(quad);
        }
    }
}

}  // namespace hh
