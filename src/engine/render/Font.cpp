#include "engine/render/Font.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/AppScoped.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace hh {
namespace {

constexpr std::string_view kFontPath = "Fonts/Main.otf";
/// Distances are measured on a picture this many times finer than the atlas. Odd, so that a pixel sits in the middle
/// of each texel.
constexpr int kOversampling = 3;
/// FreeType's unit is 1/64 of a pixel of that picture.
constexpr float kUnitsPerEm = Font::kTexelsPerEm * kOversampling * 64;
constexpr float kFar = 1e8f;

float ToEms(FT_Pos units) { return static_cast<float>(units) / kUnitsPerEm; }

/// For each texel, the distance in pixels from its middle to one side of the outline. `depth` gives the share of a
/// pixel of that coverage which is not on that side, or `kFar` if none of it is.
template <class Depth>
std::vector<float> DistancesTo(const std::vector<std::uint8_t>& coverage, const Int2& texels, Depth depth) {
    constexpr int kReach = static_cast<int>(Font::kSpread * Font::kTexelsPerEm * kOversampling) + 1;
    const Int2 pixels = texels * kOversampling;
    // Down the columns first, for the rows that pass through the middles of texels; then along those rows.
    std::vector<float> row(pixels.x);
    std::vector<float> distances;
    for (int y = kOversampling / 2; y < pixels.y; y += kOversampling) {
        std::ranges::fill(row, kFar);
        for (int from = std::max(y - kReach, 0); from < std::min(y + kReach + 1, pixels.y); ++from) {
            for (int x = 0; x < pixels.x; ++x) {
                const float offset = static_cast<float>(std::abs(from - y)) + depth(coverage[from * pixels.x + x]);
                row[x] = std::min(row[x], offset);
            }
        }
        for (int x = kOversampling / 2; x < pixels.x; x += kOversampling) {
            float nearest = kFar;
            for (int from = std::max(x - kReach, 0); from < std::min(x + kReach + 1, pixels.x); ++from) {
                const auto across = static_cast<float>(std::abs(from - x));
                // Within a pixel of the edge, the coverage tells how far off it is in either direction.
                const float along = across + row[from];
                nearest = std::min(nearest, row[from] < 1 ? along * along : across * across + row[from] * row[from]);
            }
            distances.push_back(std::sqrt(nearest));
        }
    }
    return distances;
}

}  // namespace

Font& Font::Main() {
    static AppScoped<Font> font;
    return *font;
}

Font::Font() : m_File(Resources::Read(kFontPath)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FatalError("FreeType did not start");
    m_Library.reset(library, FT_Done_FreeType);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_File.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(m_File.size()), 0, &m_Face) != 0 ||
        FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(kTexelsPerEm * kOversampling)) != 0 ||
        FT_Load_Char(m_Face, 'H', FT_LOAD_NO_HINTING) != 0) {
        throw AssetError(kFontPath, "not a scalable font");
    }
    m_CapHeight = ToEms(m_Face->glyph->metrics.horiBearingY);
}

const Font::Glyph& Font::GlyphFor(char32_t character) {
    if (const auto known = m_Glyphs.find(character); known != m_Glyphs.end()) return known->second;
    const unsigned index = FT_Get_Char_Index(m_Face, character);
    if (index == 0 && character != '?') return GlyphFor('?');
    return m_Glyphs[character] = Measure(index);
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(m_Face, left.index, right.index, FT_KERNING_UNFITTED, &kerning);
    return ToEms(kerning.x);
}

Font::Glyph Font::Measure(unsigned index) {
    Glyph glyph{.index = index};
    if (FT_Load_Glyph(m_Face, index, FT_LOAD_NO_HINTING) != 0) return glyph;
    glyph.advance = ToEms(m_Face->glyph->advance.x);
    if (m_Face->glyph->outline.n_points == 0) return glyph;
    FT_BBox box{};
    FT_Outline_Get_CBox(&m_Face->glyph->outline, &box);
    Reserve(glyph, {{ToEms(box.xMin), ToEms(box.yMin)}, {ToEms(box.xMax), ToEms(box.yMax)}});
    return glyph;
}

void Font::Reserve(Glyph& glyph, const Rect& ink) {
    const Vec2 min = glm::floor((ink.min - kSpread) * kTexelsPerEm);
    const Vec2 max = glm::ceil((ink.max + kSpread) * kTexelsPerEm);
    const Int2 size = max - min;
    if (m_ShelfCursor.x + size.x > kAtlasSize.x) m_ShelfCursor = {0, m_ShelfCursor.y + std::exchange(m_ShelfHeight, 0)};
    if (m_ShelfCursor.y + size.y > kAtlasSize.y) {
        Log::Warning("The glyph atlas is full: glyph {} stays blank", glyph.index);
        return;
    }
    glyph.rect = {min / kTexelsPerEm, max / kTexelsPerEm};
    glyph.uv = {Vec2(m_ShelfCursor) / Vec2(kAtlasSize), Vec2(m_ShelfCursor + size) / Vec2(kAtlasSize)};
    m_ShelfCursor.x += size.x;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    m_Reserved.push_back(glyph);
}

Font::Cell Font::Rasterise(std::size_t cell) {
    const Glyph& glyph = m_Reserved.at(cell);
    Cell result{Int2(glyph.uv.min * Vec2(kAtlasSize)), Int2(glyph.uv.Size() * Vec2(kAtlasSize))};

    const Int2 pixels = result.size * kOversampling;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(pixels.x) * pixels.y);
    // A negative pitch puts the bottom row first.
    const FT_Bitmap bitmap{static_cast<unsigned>(pixels.y),
                           static_cast<unsigned>(pixels.x),
                           -pixels.x,
                           coverage.data(),
                           256,
                           FT_PIXEL_MODE_GRAY};
    FT_Load_Glyph(m_Face, glyph.index, FT_LOAD_NO_HINTING);
    const Int2 corner = glyph.rect.min * kUnitsPerEm;
    FT_Outline_Translate(&m_Face->glyph->outline, -corner.x, -corner.y);
    FT_Outline_Get_Bitmap(m_Library.get(), &m_Face->glyph->outline, &bitmap);

    // Both come out half a pixel too long.
    const auto toInk = DistancesTo(coverage, result.size, [](std::uint8_t covered) {
        return covered == 0 ? kFar : 1 - static_cast<float>(covered) / 255;
    });
    const auto toPaper = DistancesTo(coverage, result.size, [](std::uint8_t covered) {
        return covered == 255 ? kFar : static_cast<float>(covered) / 255;
    });
    for (std::size_t i = 0; i < toInk.size(); ++i) {
        const float inside = toPaper[i] > toInk[i] ? toPaper[i] - 0.5f : 0.5f - toInk[i];
        const float ems = inside / (kTexelsPerEm * kOversampling);
        result.distances.push_back(Clamp01(0.5f + ems / (2 * kSpread)));
    }
    return result;
}

}  // namespace hh
