#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace hh {

/// The game's one font, and the plan of its atlas of signed distances. Measuring a glyph reserves its cell; only the
/// renderer has cells filled. Lengths are in ems.
class Font {
public:
    /// The driver holds all of it from the first glyph on. The letters, figures and signs of every translation together
    /// fill nine tenths of it; those of one language far less.
    static constexpr Int2 kAtlasSize{1024, 640};
    static constexpr float kTexelsPerEm = 64;
    /// The distance from the outline at which a texel reaches 0, outside, or 1, inside.
    static constexpr float kSpread = 0.22f;

    struct Glyph {
        unsigned index = 0;
        float advance = 0;
        Rect rect;  // from the pen on the baseline, margin included; empty for a blank
        Rect uv;
    };

    /// Bottom row first.
    struct Cell {
        Int2 origin;
        Int2 size;
        std::vector<float> distances;
    };

    static Font& Main();

    /// Throws `AssetError` if the font cannot be read.
    Font();

    /// A question mark stands in for what the font lacks.
    const Glyph& GlyphFor(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapHeight() const { return m_CapHeight; }

    /// Cells are numbered in the order of reserving.
    std::size_t CellCount() const { return m_Reserved.size(); }
    Cell Rasterise(std::size_t cell);

private:
    Glyph Measure(unsigned index);
    void Reserve(Glyph& glyph, const Rect& ink);

    std::string m_File;  // FreeType reads from it for as long as the face lives
    std::shared_ptr<FT_LibraryRec_> m_Library;
    FT_FaceRec_* m_Face = nullptr;  // goes with the library
    float m_CapHeight = 0;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::vector<Glyph> m_Reserved;
    Int2 m_ShelfCursor;
    int m_ShelfHeight = 0;
};

/// A further factor on the outline and shadow of text of that opacity. They lie under the face too, and would muddy it
/// unless they faded first.
constexpr float BackingFade(float opacity) { return opacity * opacity * opacity; }

}  // namespace hh
