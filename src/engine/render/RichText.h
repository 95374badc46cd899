#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace hh {

/// UTF-8 text taken apart into characters, each with what the markup around it asks for.
struct RichText {
    struct Character {
        char32_t code = 0;
        float scale = 1;
        std::optional<Color> color;
        bool underlined = false;
        int link = -1;  // into `links`
    };

    /// What is not a known tag is ordinary text, and a byte that is not UTF-8 is a question mark.
    /// A size tag without a percent sign is in the units of `fontSize`.
    static RichText Parse(std::string_view text, bool markup, float fontSize);

    std::vector<Character> characters;
    std::vector<std::string> links;
};

}  // namespace hh
