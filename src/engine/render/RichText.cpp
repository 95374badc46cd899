/*
 * Splits text into characters in one pass, each stamped with the style in force where it stands.
 * `Parse` offers what follows a `<` to `Markup::Apply`; an accepted tag changes the open state and
 * leaves no character, while a refused one is read as text. `Markup` writes link targets straight
 * into the result's `links`, so characters carry only an index.
 */
#include "engine/render/RichText.h"

#include <bit>
#include <charconv>

namespace hh {
namespace {

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length, and 0x7F shifted right by it masks them
    // off: 0xC3 has two, which leaves 3, and with 0xA9 after it that makes 3 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & 0x7Fu >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in `text`, since it may start the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    return code;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open at a point of the text.
class Markup {
public:
    Markup(std::vector<std::string>& links, float fontSize) : m_Links(links), m_FontSize(fontSize) {}

    /// Takes what stands between the angle brackets. False if that is no tag.
    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals != std::string_view::npos) return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        if (tag == "/color") {
            // A closing tag with nothing open still counts as a tag, so it vanishes from the text.
            if (!m_Colors.empty()) m_Colors.pop_back();
        } else if (tag == "/size") {
            if (!m_Scales.empty()) m_Scales.pop_back();
        } else if (tag == "/link") {
            m_Link = -1;
        } else if (tag == "u" || tag == "/u") {
            m_Underlined = tag == "u";
        } else {
            return tag == "b" || tag == "/b";  // the font has one weight, and it is bold
        }
        return true;
    }

    RichText::Character Style(char32_t code) const {
        return {code, m_Scales.empty() ? 1 : m_Scales.back(),
                m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()), m_Underlined, m_Link};
    }

private:
    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto color = value == "lime" ? Color::Hex(0x00FF00) : Color::Parse(value);
            if (color) m_Colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            int size = 0;
            std::from_chars(value.data(), value.data() + value.size(), size);
            // The innermost size replaces the outer ones rather than multiplying them. With a
            // `fontSize` of 48, "24" gives 0.5 and "150%" gives 1.5; a value without a number
            // leaves 0, and the tag is refused.
            if (size > 0) m_Scales.push_back(static_cast<float>(size) / (value.ends_with('%') ? 100 : m_FontSize));
            return size > 0;
        }
        if (name != "link") return false;
        m_Link = static_cast<int>(m_Links.size());
        m_Links.emplace_back(value);
        return true;
    }

    std::vector<std::string>& m_Links;
    float m_FontSize;
    std::vector<Color> m_Colors;
    std::vector<float> m_Scales;
    bool m_Underlined = false;
    int m_Link = -1;
};

}  // namespace

RichText RichText::Parse(std::string_view text, bool markup, float fontSize) {
    RichText result;
    result.characters.reserve(text.size());
    Markup open(result.links, fontSize);
    while (!text.empty()) {
        // A `<` with no `>` after it is plain text, as in "1 < 2". When a tag is refused only its
        // `<` is taken, so a real tag that begins before the same `>` is still found.
        const std::size_t end = markup && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end != std::string_view::npos && open.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
            continue;
        }
        const char32_t code = TakeCharacter(text);
        if (code != '\r') result.characters.push_back(open.Style(code == '\t' ? ' ' : code));
    }
    return result;
}

}  // namespace hh
