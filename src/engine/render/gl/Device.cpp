#include "engine/render/gl/Device.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace hh::gl {
namespace {

std::vector<std::uint8_t> PremultipliedBottomUp(const Bitmap& bitmap) {
    const auto rowBytes = static_cast<std::size_t>(bitmap.size.x) * 4;
    std::vector<std::uint8_t> result;
    result.reserve(bitmap.pixels.size());
    for (std::size_t rowEnd = bitmap.pixels.size(); rowEnd > 0; rowEnd -= rowBytes) {
        for (std::size_t at = rowEnd - rowBytes; at < rowEnd; at += 4) {
            const std::uint8_t alpha = bitmap.pixels[at + 3];
            for (int channel = 0; channel < 3; ++channel) {
                result.push_back(static_cast<std::uint8_t>((bitmap.pixels[at + channel] * alpha + 127) / 255));
            }
            result.push_back(alpha);
        }
    }
    return result;
}

/// Where each texel of a level half as large takes its colour from, along one side: the two texels of the level above
/// nearest to where its centre lies, and how far it lies from the first, as the driver filters them.
struct Tap {
    int first = 0;
    int second = 0;
    float toSecond = 0;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int at = 0; at < to; ++at) {
        const float center = (static_cast<float>(at) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const int first = std::clamp(static_cast<int>(std::floor(center)), 0, from - 1);
        taps[at] = {first, std::min(first + 1, from - 1), std::clamp(center - static_cast<float>(first), 0.0f, 1.0f)};
    }
    return taps;
}

/// The next level of a mipmap, half as large and at least a texel on each side. Premultiplied colours filter as they
/// are.
std::vector<std::uint8_t> HalfLevel(const std::vector<std::uint8_t>& level, const Int2& size, const Int2& half) {
    std::vector<std::uint8_t> result(static_cast<std::size_t>(half.x) * half.y * 4);
    const std::vector<Tap> columns = TapsAlong(size.x, half.x);
    std::uint8_t* out = result.data();
    for (const Tap& row : TapsAlong(size.y, half.y)) {
        const std::uint8_t* upper = level.data() + static_cast<std::size_t>(row.first) * size.x * 4;
        const std::uint8_t* lower = level.data() + static_cast<std::size_t>(row.second) * size.x * 4;
        for (const Tap& column : columns) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto along = [&](const std::uint8_t* line) {
                    const float a = line[column.first * 4 + channel];
                    return a + (static_cast<float>(line[column.second * 4 + channel]) - a) * column.toSecond;
                };
                const float top = along(upper);
                *out++ = static_cast<std::uint8_t>(std::lround(top + (along(lower) - top) * row.toSecond));
            }
        }
    }
    return result;
}

/// Uploads a picture with every level of its mipmap. The software driver makes each level with a pass of its own,
/// which took a few milliseconds for each picture that a screen showed for the first time; made here, the levels take
/// a small part of that.
void UploadMipmapped(std::vector<std::uint8_t> level, Int2 size) {
    for (GLint index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        // The last level is a single texel; an empty picture has none below its first.
        if (size == Int2(1) || size.x <= 0 || size.y <= 0) return;
        const Int2 half = glm::max(size / 2, Int2(1));
        level = HalfLevel(level, size, half);
        size = half;
    }
}

}  // namespace

GpuVertex GpuVertex::Of(const Vertex& vertex) {
    // Folded onto an octahedron, whose faces lie flat on the square from -1 to 1: the lower half over the corners.
    const Vec3 n = vertex.normal /
                   std::max(glm::abs(vertex.normal.x) + glm::abs(vertex.normal.y) + glm::abs(vertex.normal.z), 1e-20f);
    Vec2 folded(n.x, n.y);
    if (n.z < 0) folded = (1.0f - glm::abs(Vec2(n.y, n.x))) * Vec2(n.x >= 0 ? 1 : -1, n.y >= 0 ? 1 : -1);
    const auto snorm = [](float value) {
        return static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::round(std::clamp(value, -1.0f, 1.0f) * 32767)));
    };
    const auto level = [](float value) {
        return static_cast<std::uint16_t>(
            std::round(std::clamp(value, 0.0f, GpuVertex::kBrightest) * GpuVertex::kColorSteps));
    };
    const Color& c = vertex.color;
    return {vertex.position,
            static_cast<std::uint32_t>(snorm(folded.x) | snorm(folded.y) << 16),
            vertex.uv,
            {level(c.r), level(c.g), level(c.b), level(c.a)}};
}

void Device::BindMesh(const MeshPtr& mesh) {
    MeshCopy& copy = m_Meshes[mesh.get()];
    glBindVertexArray(m_MeshArray);
    if (copy.source.expired() || copy.version != mesh->Version()) {
        const GLenum usage = copy.source.expired() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
        copy.source = mesh;
        copy.version = mesh->Version();
        Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Data().indices, usage);
        std::vector<GpuVertex> packed;
        packed.reserve(mesh->Data().vertices.size());
        for (const Vertex& vertex : mesh->Data().vertices) packed.push_back(GpuVertex::Of(vertex));
        Upload(GL_ARRAY_BUFFER, copy.vertices, packed, usage);
        mesh->LetGoOfData();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    WordAttribute(0, sizeof(GpuVertex), offsetof(GpuVertex, position));
    WordAttribute(1, sizeof(GpuVertex), offsetof(GpuVertex, uv));
}

void Device::BindTexture(Texture& texture, GLint wrap, float scale) {
    TextureCopy& copy = m_Textures[&texture];
    SetSampling(copy.image, GL_LINEAR_MIPMAP_LINEAR, wrap);
    if (!copy.source.expired() && copy.version == texture.Version()) return;

    copy.source = texture.weak_from_this();
    copy.version = texture.Version();
    const Bitmap& bitmap = texture.Pixels(scale);
    std::vector<std::uint8_t> pixels = PremultipliedBottomUp(bitmap);
    pixels.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y * 4);  // a portrait starts clear
    UploadMipmapped(std::move(pixels), bitmap.size);
    texture.ReleasePixels();
}

GLuint Device::ImageOf(Texture& texture) {
    BindTexture(texture, GL_CLAMP_TO_EDGE);
    return m_Textures[&texture].image;
}

void Device::BindGlyphAtlas() {
    SetSampling(m_GlyphAtlas, GL_LINEAR, GL_CLAMP_TO_EDGE);
    const Int2 size = Font::kAtlasSize;
    for (Font& font = Font::Main(); m_FilledCells < font.CellCount(); ++m_FilledCells) {
        // Bytes would be filtered in steps that show on the edges of large letters. Only the rows that glyphs reach are
        // ever written, which spares the upload of the rest.
        if (m_FilledCells == 0)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, size.x, size.y, 0, GL_RED, GL_HALF_FLOAT, nullptr);
        const Font::Cell cell = font.Rasterise(m_FilledCells);
        // Cleared a row beyond the cell, which its filtered edge reads, before any glyph lands there.
        const int rowsReached = std::min(cell.origin.y + cell.size.y + 1, size.y);
        if (rowsReached > m_ClearedRows) {
            const std::vector<std::uint16_t> blank(static_cast<std::size_t>(size.x) * (rowsReached - m_ClearedRows));
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_ClearedRows, size.x, rowsReached - m_ClearedRows, GL_RED,
                            GL_HALF_FLOAT, blank.data());
            m_ClearedRows = rowsReached;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, cell.origin.x, cell.origin.y, cell.size.x, cell.size.y, GL_RED, GL_FLOAT,
                        cell.distances.data());
    }
}

void Device::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, offset,
                            static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3 * instances);
    // A software driver sorts all the triangles it is given into tiles before its threads fill any of them. Handed
    // over a batch at a time, they fill one batch while the next is sorted.
    constexpr std::size_t kTrianglesPerBatch = 16'000;
    m_UnsentTriangles += indexCount / 3 * instances;
    if (m_UnsentTriangles >= kTrianglesPerBatch) {
        glFlush();
        m_UnsentTriangles = 0;
    }
}

void Device::Draw(const Mesh& mesh, const std::vector<std::uint32_t>& indices, std::size_t instances) {
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_ChosenIndices, indices, GL_STREAM_DRAW);
    Draw(0, indices.size(), instances);
    // The array keeps the element buffer that was bound last.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Meshes.at(&mesh).indices);
}

void Device::BeginFrame() {
    const auto isDead = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(m_Meshes, isDead);
    std::erase_if(m_Textures, isDead);
    stats = {.residentMeshes = static_cast<int>(m_Meshes.size()),
             .residentTextures = static_cast<int>(m_Textures.size())};
}

}  // namespace hh::gl
