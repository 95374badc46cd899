#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/gl/Device.h"

namespace hh::gl {

/// Quads that are made afresh every frame, for the shader "Quad".
class QuadBuffer {
public:
    /// The shader says what `detail` means to each of its variants.
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;  // premultiplied; an alpha of 0 adds light
        Vec4 detail;
        float sharpness = 0;
    };
    /// Bottom left, top left, top right, bottom right.
    using Quad = std::array<Corner, 4>;

    /// Which end of a rectangle's sides each corner is at.
    static constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    explicit QuadBuffer(Device& device);

    std::vector<Quad> quads;

    void Upload();
    void Draw(std::size_t first, std::size_t count);

private:
    Device& m_Device;
    VertexArray m_Array;
    Buffer m_Corners;
    Buffer m_Indices;
    std::size_t m_IndexedQuads = 0;
};

inline Color Premultiplied(const Color& color) { return color.Shaded(color.a); }

/// `Corner::detail` for a glyph. Both are fractions of the font size.
Vec4 GlyphDetail(float grow, float softness);

}  // namespace hh::gl
