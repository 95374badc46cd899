/*
 * Streams the public `quads` to the GPU and draws ranges of them as indexed triangles. `Upload`
 * has to follow any change to `quads` and precede the `Draw` calls that show it.
 */
#include "engine/render/gl/QuadBuffer.h"

#include "engine/render/Font.h"

namespace hh::gl {

QuadBuffer::QuadBuffer(Device& device) : m_Device(device) {
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Corners);
    FloatAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
    FloatAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    FloatAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
    FloatAttribute(3, 4, sizeof(Corner), offsetof(Corner, detail));
    FloatAttribute(4, 1, sizeof(Corner), offsetof(Corner, sharpness));
}

void QuadBuffer::Upload() {
    glBindVertexArray(m_Array);
    gl::Upload(GL_ARRAY_BUFFER, m_Corners, quads, GL_STREAM_DRAW);
    // The indices depend only on the number of quads, so they are rebuilt only when it outgrows
    // them. Room for twice as many is made: 10 quads index 20, and the next rebuild comes at 21.
    if (quads.size() <= m_IndexedQuads) return;

    m_IndexedQuads = quads.size() * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < m_IndexedQuads * 4; first += 4) {
        // The second quad gets 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, GL_STATIC_DRAW);
}

void QuadBuffer::Draw(std::size_t first, std::size_t count) {
    glBindVertexArray(m_Array);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    m_Device.Draw(first * 6, count * 6);
}

Vec4 GlyphDetail(float grow, float softness) {
    constexpr float kValuePerEm = 0.5f / Font::kSpread;
    constexpr float kLeastThreshold = 0.04f;  // at 0 the whole cell would be ink
    const Vec2 valuePerUv = Vec2(Font::kAtlasSize) / Font::kTexelsPerEm * kValuePerEm;
    // The threshold falls as `grow` rises: at 0 it is 0.5, and at `Font::kSpread` it would reach
    // 0, so 0.04 is used.
    return {std::max(0.5f - grow * kValuePerEm, kLeastThreshold), softness * kValuePerEm, valuePerUv};
}

}  // namespace hh::gl
