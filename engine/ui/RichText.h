#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// How one character of a text is drawn.
struct CharStyle {
    // Font size in canvas units; 0 takes no space and shows nothing.
    float size = 0;
    bool bold = false;
    // A <color> tag's colour; otherwise the text's own colour applies.
    bool hasColor = false;
    Color color;
};

// A text with its tags taken out: the code points in logical order and the
// style of each.
struct ParsedText {
    std::u32string chars;
    std::vector<CharStyle> styles;
};

// Decodes UTF-8 (bad bytes become U+FFFD) and, when `rich`, reads the tags
// <b>, <color=#RRGGBB[AA]>, <size=N> with their closing tags and <br>.
// Any other tag, a malformed one, or a closing tag with nothing open is
// kept as text. Carriage returns are dropped.
ParsedText ParseRichText(std::string_view text, float baseSize, bool rich);

// UTF-8 to code points (bad bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
