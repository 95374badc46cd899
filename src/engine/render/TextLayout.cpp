#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/RichText.h"

namespace hh {
namespace {

// Everything here is in ems until the glyphs are placed.
constexpr float kLinePitch = 1.15f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets text fit a box that was made from its own measured size.
constexpr float kSlack = 1.0001f;
constexpr float kShrinkStep = 0.95f;
constexpr int kMaxShrinkSteps = 60;

struct Letter : RichText::Character {
    const Font::Glyph* glyph = nullptr;
    float advance = 0;  // to the next letter, kerning included
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float scale = 1;   // of its largest letter
    float middle = 0;  // of its capitals, down from the top of the text
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size;
};

std::vector<Letter> Shape(const RichText& text, Font& font) {
    std::vector<Letter> letters;
    letters.reserve(text.characters.size());
    for (const RichText::Character& character : text.characters) {
        const Font::Glyph& glyph = font.GlyphFor(character.code == '\n' ? ' ' : character.code);
        if (!letters.empty()) letters.back().advance += font.Kerning(*letters.back().glyph, glyph) * character.scale;
        letters.push_back({character, &glyph, glyph.advance * character.scale});
    }
    return letters;
}

/// The line that starts at `begin`. It ends at a new line or at the last space that fits; a word is never split.
Line TakeLine(const std::vector<Letter>& letters, std::size_t begin, float maxWidth) {
    Line line{begin, begin, 0, begin < letters.size() ? letters[begin].scale : 1};
    std::optional<Line> upToSpace;
    for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        if (letter.code == ' ') {
            upToSpace = line;
        } else if (upToSpace && line.width + letter.advance > maxWidth) {
            return *upToSpace;
        }
        line.width += letter.advance;
        line.scale = std::max(line.scale, letter.scale);
    }
    return line;
}

Paragraph BreakLines(const std::vector<Letter>& letters, float maxWidth, float lineSpacing) {
    Paragraph paragraph;
    for (std::size_t begin = 0; begin <= letters.size(); begin = paragraph.lines.back().end + 1) {
        Line line = TakeLine(letters, begin, maxWidth);
        line.middle = line.scale / 2;
        if (!paragraph.lines.empty()) {
            const Line& above = paragraph.lines.back();
            line.middle = above.middle + (above.scale + line.scale) / 2 * kLinePitch * lineSpacing;
        }
        paragraph.size = {std::max(paragraph.size.x, line.width), line.middle + line.scale / 2};
        paragraph.lines.push_back(line);
    }
    return paragraph;
}

/// Breaks the lines, and lowers `fontSize` as far as the format allows and the room demands.
Paragraph Fit(const std::vector<Letter>& letters, const TextFormat& format, const Vec2& room, float& fontSize) {
    for (int step = 0;; ++step) {
        const float maxWidth = format.wrap ? room.x * kSlack / fontSize : kUnlimited;
        Paragraph paragraph = BreakLines(letters, maxWidth, format.lineSpacing);
        const Vec2 excess = paragraph.size * fontSize / room;
        const float worst = std::max(excess.x, excess.y);
        if (!format.shrinkToFit || worst <= kSlack) return paragraph;
        // Smaller text wraps differently, so it comes down in steps.
        if (format.wrap && worst * kShrinkStep > 1 && step < kMaxShrinkSteps) {
            fontSize *= kShrinkStep;
        } else {
            fontSize /= worst;
            return paragraph;
        }
    }
}

void Place(TextLayout& layout, const Letter& letter, const Vec2& pen, Font& font) {
    const auto add = [&](const Rect& rect, const Rect& uv) {
        layout.glyphs.push_back({rect, uv, letter.color.value_or(kWhite), letter.color.has_value(), letter.link});
    };
    const float em = layout.fontSize * letter.scale;
    const Font::Glyph& glyph = *letter.glyph;
    if (glyph.rect != Rect{}) add({pen + glyph.rect.min * em, pen + glyph.rect.max * em}, glyph.uv);
    if (!letter.underlined) return;
    // The middle of an underscore, stretched, so that the pieces join without a seam.
    const Font::Glyph& rule = font.GlyphFor('_');
    const float u = rule.uv.Center().x;
    add({pen + Vec2(0, rule.rect.min.y * em), pen + Vec2(letter.advance * layout.fontSize, rule.rect.max.y * em)},
        {{u, rule.uv.min.y}, {u, rule.uv.max.y}});
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextFormat& format, const Rect& box) {
    TextLayout layout{.fontSize = format.fontSize};
    if (text.empty() || format.fontSize <= 0) return layout;

    Font& font = Font::Main();
    RichText rich = RichText::Parse(text, format.richText, format.fontSize);
    const std::vector<Letter> letters = Shape(rich, font);
    const Vec2 boxSize = box.Size();
    const Vec2 room(boxSize.x > 0 ? boxSize.x : kUnlimited, boxSize.y > 0 ? boxSize.y : kUnlimited);
    const Paragraph paragraph = Fit(letters, format, room, layout.fontSize);
    layout.size = paragraph.size * layout.fontSize;
    layout.links = std::move(rich.links);

    // Both enumerations count halves of the spare room.
    const float spareLeft = static_cast<float>(format.align) / 2;
    const float top = box.max.y - (boxSize.y - layout.size.y) * static_cast<float>(format.anchor) / 2;
    for (const Line& line : paragraph.lines) {
        Vec2 pen(box.min.x + (boxSize.x - line.width * layout.fontSize) * spareLeft,
                 top - (line.middle + font.CapHeight() * line.scale / 2) * layout.fontSize);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Place(layout, letters[i], pen, font);
            pen.x += letters[i].advance * layout.fontSize;
        }
    }
    return layout;
}

}  // namespace hh
