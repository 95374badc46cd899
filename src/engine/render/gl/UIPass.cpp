#include "engine/render/gl/UIPass.h"

#include <array>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace hh::gl {
namespace {

/// A drawing's own size is the one it shows at on a screen this wide, and it is decoded in proportion on others, which
/// holds on the GPU only the texels that the screen can show.
constexpr float kPictureScreenWidth = 1080;

float PictureScale(const Int2& screenSize) { return static_cast<float>(screenSize.x) / kPictureScreenWidth; }

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

Rect AreaOf(const UIQuad& quad) {
    Rect area{quad.corners[0], quad.corners[0]};
    for (const Vec2& corner : quad.corners) area = Union(area, {corner, corner});
    return area;
}

/// Plain colour is drawn as a shape that nothing of the quad lies outside, which spares a program of its own.
bool IsPlain(const UIQuad& quad) { return quad.kind == UIQuad::Kind::Picture && !quad.texture; }

UIQuad::Kind KindOf(const UIQuad& quad) { return IsPlain(quad) ? UIQuad::Kind::Shape : quad.kind; }

QuadBuffer::Quad ToCorners(const UIQuad& quad) {
    Vec4 detail;
    float sharpness = 0;
    if (IsPlain(quad)) {
        constexpr float kFar = 1e4f;  // beyond any uv
        detail = {kFar, kFar, 0, std::numeric_limits<float>::max()};
        sharpness = 1;
    } else if (quad.kind == UIQuad::Kind::Glyph) {
        detail = GlyphDetail(quad.grow, quad.softness);
    } else if (quad.kind == UIQuad::Kind::Shape) {
        const float radius = std::min({quad.cornerRadius, quad.halfSize.x, quad.halfSize.y});
        const float stroke = quad.strokeWidth > 0 ? quad.strokeWidth : std::numeric_limits<float>::max();
        detail = {quad.halfSize - radius, radius, stroke};
        const float unitsPerPixel =
            glm::distance(quad.uv[0], quad.uv[2]) / glm::distance(quad.corners[0], quad.corners[2]);
        sharpness = 1 / std::max(quad.softness, unitsPerPixel);
    }
    QuadBuffer::Quad corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {{quad.corners[i], 0}, quad.uv[i], Premultiplied(quad.colors[i]), detail, sharpness};
    }
    return corners;
}

}  // namespace

bool UIPass::Batch::Overlaps(const Rect& other) const {
    return !IsEmpty(Intersection(area, other)) &&
           std::ranges::any_of(members, [&](const Member& m) { return !IsEmpty(Intersection(m.area, other)); });
}

std::vector<UIPass::Batch> UIPass::Gather(const UIDrawList& list, const Rect& screen) {
    std::vector<Batch> batches;
    for (const UIQuad& quad : list) {
        const Rect scissor = Intersection({glm::round(quad.clip.min), glm::round(quad.clip.max)}, screen);
        const Rect area = Intersection(AreaOf(quad), scissor);
        if (IsEmpty(area) || std::ranges::none_of(quad.colors, [](const Color& color) { return color.a > 0; }))
            continue;

        const Style style{KindOf(quad), quad.kind == UIQuad::Kind::Picture ? quad.texture : nullptr, scissor};
        // As early as it may go, which keeps the like parts of elements that stand side by side together.
        const auto below =
            std::find_if(batches.rbegin(), batches.rend(), [&](const Batch& batch) { return batch.Overlaps(area); });
        const auto earliest = below == batches.rend() ? batches.begin() : below.base() - 1;
        const auto like = std::ranges::find(earliest, batches.end(), style, &Batch::style);
        Batch& batch = like != batches.end() ? *like : *batches.insert(below.base(), Batch{style, area});
        batch.area = Union(batch.area, area);
        batch.members.push_back({&quad, area});
    }
    return batches;
}

void UIPass::Draw(const UIDrawList& list, const Int2& screenSize) {
    const Rect screen{{}, screenSize};
    const std::vector<Batch> batches = Gather(list, screen);
    m_Buffer.quads.clear();
    for (const Batch& batch : batches) {
        for (const Member& member : batch.members) m_Buffer.quads.push_back(ToCorners(*member.quad));
    }
    m_Buffer.Upload();

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    const Mat4 projection = Camera::Orthographic(screen, -1, 1);
    std::size_t first = 0;
    for (const Batch& batch : batches) {
        UseStyle(batch.style, projection, PictureScale(screenSize));
        m_Buffer.Draw(first, batch.members.size());
        first += batch.members.size();
    }
    glDisable(GL_SCISSOR_TEST);
}

void UIPass::Prepare(Texture& picture, const Int2& screenSize) {
    m_Device.BindTexture(picture, GL_CLAMP_TO_EDGE, PictureScale(screenSize));
}

void UIPass::DrawEveryWay(const Int2& screenSize) {
    constexpr std::array<Int2, 4> kShapes{{{2, 2}, {3, 3}, {2, 3}, {3, 2}}};
    m_Buffer.quads.assign(1, {});  // every corner at one point
    m_Buffer.Upload();
    glDisable(GL_DEPTH_TEST);
    for (const Int2& size : kShapes) {
        const auto picture = std::make_shared<Texture>(
            Bitmap{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)});
        UseStyle({.texture = picture.get(), .scissor = Rect{{}, screenSize}},
                 Camera::Orthographic(Rect{{}, screenSize}, -1, 1), 1);
        m_Buffer.Draw(0, 1);
    }
}

void UIPass::UseStyle(const Style& style, const Mat4& projection, float pictureScale) {
    QuadKind kind = QuadKind::Picture;
    if (style.kind == UIQuad::Kind::Picture) {
        m_Device.BindTexture(*style.texture, GL_CLAMP_TO_EDGE, pictureScale);
    } else {
        kind = style.kind == UIQuad::Kind::Glyph ? QuadKind::Glyph : QuadKind::Shape;
        // A shape reads no texture, but the driver builds its code for the kind of texture bound: with the atlas, a
        // shape shares the glyphs' code rather than needing its own for whatever picture was bound last.
        m_Device.BindGlyphAtlas();
    }
    m_Device.programs.UseQuad(kind).Set("uViewProjection", projection);
    const Int2 origin = style.scissor.min;
    const Int2 size = style.scissor.Size();
    glScissor(origin.x, origin.y, size.x, size.y);
}

}  // namespace hh::gl
