#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

struct hb_buffer_t;

namespace engine {

class Font;

// One placed glyph: its pen position on the baseline, in the text
// rectangle's local units (y up).
struct LaidGlyph {
    float x = 0;
    float y = 0;
    std::uint32_t glyph = 0;
    // Font size in canvas units.
    float size = 0;
    // Logical index of the first character of the glyph's cluster.
    int charIndex = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
};

// One line: its logical character range and where it sits.
struct TextLine {
    int firstChar = 0;
    int endChar = 0;
    float width = 0;
    float baseline = 0;
    float height = 0;
    // Glyphs of this line in visual order (left to right).
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    // Laid-out characters in code points, tags excluded, spaces and line breaks included.
    int characterCount = 0;
    // The widest line and the lines' total height, in canvas units.
    float width = 0;
    float height = 0;
};

struct TextLayoutSettings {
    Rect rect;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Multiplies the font's line height.
    float lineSpacing = 1;
    // Size of empty lines.
    float baseSize = 24;
};

// Bidirectional layout: each paragraph's embedding levels come from
// FriBidi (its direction from its first strong character, zero-size
// characters included), runs of one level and face are shaped with
// HarfBuzz over the whole paragraph as context, lines break at spaces in
// logical order, and each line's runs are reordered for display.
class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    void Layout(const ParsedText& text, Font& font, const TextLayoutSettings& settings, TextLayoutResult& out);

private:
    struct ShapedGlyph {
        std::uint32_t glyph;
        int charIndex;
        float advance;
        float offsetX;
        float offsetY;
    };
    struct Run {
        int start;
        int end;
        int level;
        bool bold;
        int firstGlyph;
        int glyphCount;
    };

    void LayoutParagraph(const ParsedText& text, Font& font, const TextLayoutSettings& settings, int start, int end,
                         TextLayoutResult& out);
    void EmitLine(const ParsedText& text, Font& font, const TextLayoutSettings& settings, int start, int end,
                  TextLayoutResult& out);

    hb_buffer_t* buffer_;
    std::vector<std::uint32_t> types_;
    std::vector<std::uint32_t> brackets_;
    std::vector<std::int8_t> levels_;
    std::vector<float> advances_;
    std::vector<ShapedGlyph> shaped_;
    std::vector<Run> runs_;
    std::vector<Run> lineRuns_;
};

}  // namespace engine
