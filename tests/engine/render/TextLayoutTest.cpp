/*
 * Lays out short strings with TextLayout::Make and compares glyph rectangles, total size, final
 * font size, colours and links with expected values. A format and a box go in, a layout comes out,
 * and the tests read only that, except for one that listens to the log while it lays out the
 * translations. An empty box sets no limit, which gives the natural size that other expectations
 * are measured against.
 */
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLayout.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, CentresCapitalsAndFollowsAlignment) {
    const Rect box{{100, 100}, {500, 300}};
    const Rect centred = TextLayout::Make("H", {.fontSize = 50}, box).glyphs.at(0).rect;
    EXPECT_NEAR(centred.Center().x, 300, 1);
    EXPECT_NEAR(centred.Center().y, 200, 1);

    // The box is two opposite corners with y growing upwards. Its top edge is 300, and a capital
    // of size 50 is centred half a font size below that, at 275.
    const auto corner = TextLayout::Make("H", {50, TextAlign::Right, TextAnchor::Top}, box);
    EXPECT_NEAR(corner.glyphs.at(0).rect.Center().x, 500 - corner.size.x / 2, 1);
    EXPECT_NEAR(corner.glyphs.at(0).rect.Center().y, 275, 1);
}

TEST_F(TextLayoutTest, EveryTranslationFindsRoomInTheGlyphAtlas) {
    std::vector<std::string> warnings;
    // The sink refers to a local vector, so the previous sink goes back before that vector dies.
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level != Log::Level::Info) warnings.emplace_back(text);
    });
    std::istringstream lines(Resources::Read("Localization/Translations.txt"));
    for (std::string line; std::getline(lines, line);) TextLayout::Make(line, {.fontSize = 50}, {{0, 0}, {1e5f, 100}});
    Log::SetSink(previous);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(TextLayoutTest, WrapsAndShrinksToStayInItsBox) {
    const std::string text = "Stack the blocks of your colour and kick them";
    const auto free = TextLayout::Make(text, {.fontSize = 40}, {});
    EXPECT_EQ(TextLayout::Make(text, {.fontSize = 40, .wrap = true}, {{}, free.size}).fontSize, 40);
    // Without wrapping, half the natural width can only be met by a smaller font: 40 / 2 = 20.
    EXPECT_NEAR(TextLayout::Make(text, {.fontSize = 40}, {{}, {free.size.x / 2, 100}}).fontSize, 20, 0.01f);

    const auto wrapped = TextLayout::Make(text, {.fontSize = 40, .wrap = true}, {{}, {300, 1000}});
    EXPECT_EQ(wrapped.fontSize, 40);
    EXPECT_LE(wrapped.size.x, 300);
    EXPECT_EQ(wrapped.glyphs.size(), free.glyphs.size());

    const auto squeezed = TextLayout::Make(text, {.fontSize = 40, .wrap = true}, {{}, {300, 70}});
    EXPECT_LE(squeezed.size.x, 300.1f);
    EXPECT_LE(squeezed.size.y, 70.1f);
    // More than two font sizes high, so the text still broke into lines as well as shrinking.
    EXPECT_GT(squeezed.size.y, 2 * squeezed.fontSize);
}

TEST_F(TextLayoutTest, ReadsMarkupAndLeavesTheRestAsText) {
    const auto layout = TextLayout::Make("<b>a<color=#FF0000><link=\"terms\">b</link></color>c</b>", {}, {});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(layout.links.at(layout.glyphs[1].link), "terms");
    EXPECT_FALSE(layout.glyphs[2].colored);
    EXPECT_EQ(layout.glyphs[2].link, -1);
    TextFormat large;
    large.fontSize = 80;
    // A bare number replaces the size, here 80 / 20 = 4 times narrower, while a percentage scales
    // it.
    EXPECT_FLOAT_EQ(TextLayout::Make("<size=20>W", large, {}).size.x * 4, TextLayout::Make("W", large, {}).size.x);
    EXPECT_FLOAT_EQ(TextLayout::Make("<size=50%>W", {}, {}).size.x * 2, TextLayout::Make("W", {}, {}).size.x);

    // Unknown or unclosed tags count as characters, a stray closing tag vanishes, spaces and line
    // breaks make no glyph, and a cut-off UTF-8 sequence makes one.
    const std::vector<std::pair<std::string, std::size_t>> glyphCounts{
        {"1<2>3", 5}, {"<color=red", 10}, {"</color>", 0}, {"Größe ñ", 6}, {"a\xE2\x82", 2}, {"\n\n", 0}};
    for (const auto& [text, count] : glyphCounts)
        EXPECT_EQ(TextLayout::Make(text, {}, {}).glyphs.size(), count) << text;
    EXPECT_EQ(TextLayout::Make("<b>", {.richText = false}, {}).glyphs.size(), 3u);
}

}  // namespace
}  // namespace hh
