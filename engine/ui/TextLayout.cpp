/*
 * Places parsed text in a rectangle as lines of glyphs. Layout splits the text at line breaks and
 * gives each piece to LayoutParagraph, which finds the bidi levels, shapes the runs and chooses
 * the breaks; EmitLine then puts one line's runs in display order and appends its glyphs. Glyphs
 * are first placed relative to their line's left end and baseline, and Layout moves them into the
 * rectangle once the total height is known. The member vectors and the HarfBuzz buffer are scratch
 * space reused between calls, so one shaper can run only one layout at a time.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include <fribidi.h>
#include <hb.h>

#include "engine/ui/Font.h"

namespace engine {

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}
TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

void TextShaper::Layout(const ParsedText& text, Font& font, const TextLayoutSettings& settings,
                        TextLayoutResult& out) {
    out.glyphs.clear();
    out.lines.clear();
    // Line breaks count as characters here although no line's range includes them.
    out.characterCount = static_cast<int>(text.chars.size());
    out.glyphs.reserve(text.chars.size());
    out.width = 0;
    out.height = 0;
    const int n = static_cast<int>(text.chars.size());
    int start = 0;
    for (;;) {
        int end = start;
        while (end < n && text.chars[static_cast<std::size_t>(end)] != U'\n') ++end;
        LayoutParagraph(text, font, settings, start, end, out);
        // The check comes after the paragraph is laid out, so empty text still yields one empty
        // line and "a\n" yields two lines.
        if (end >= n) break;
        start = end + 1;
    }

    // Stack the lines inside the rectangle.
    const FontFace& face = font.regular();
    float total = 0;
    for (const TextLine& l : out.lines) total += l.height;
    out.height = total;
    const Rect& r = settings.rect;
    float cursor = r.y + r.height - (r.height - total) * VerticalFraction(settings.alignment);
    const float hFraction = HorizontalFraction(settings.alignment);
    for (TextLine& line : out.lines) {
        float ascent = 0;
        for (int c = line.firstChar; c < line.endChar; ++c)
            ascent = std::max(ascent, text.styles[static_cast<std::size_t>(c)].size * face.ascender());
        if (line.endChar == line.firstChar) ascent = settings.baseSize * face.ascender();
        // The ascent is scaled by lineSpacing just as the line height is, so the baseline keeps
        // its relative place within the line.
        line.baseline = cursor - ascent * settings.lineSpacing;
        cursor -= line.height;
        const float x0 = r.x + (r.width - line.width) * hFraction;
        for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            LaidGlyph& glyph = out.glyphs[static_cast<std::size_t>(g)];
            glyph.x += x0;
            glyph.y += line.baseline;
        }
        out.width = std::max(out.width, line.width);
    }
}

void TextShaper::LayoutParagraph(const ParsedText& text, Font& font, const TextLayoutSettings& settings, int start,
                                 int end, TextLayoutResult& out) {
    const int len = end - start;
    if (len <= 0) {
        EmitLine(text, font, settings, start, end, out);
        return;
    }
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.chars.data() + start);
    types_.resize(static_cast<std::size_t>(len));
    brackets_.resize(static_cast<std::size_t>(len));
    levels_.resize(static_cast<std::size_t>(len));
    auto* types = reinterpret_cast<FriBidiCharType*>(types_.data());
    auto* brackets = reinterpret_cast<FriBidiBracketType*>(brackets_.data());
    // The scratch vectors are declared with plain integer types and handed to FriBidi through
    // casts, which only works while the element sizes agree.
    static_assert(sizeof(FriBidiCharType) == sizeof(std::uint32_t) && sizeof(FriBidiBracketType) == sizeof(std::uint32_t) &&
                  sizeof(FriBidiLevel) == sizeof(std::int8_t));
    fribidi_get_bidi_types(chars, len, types);
    fribidi_get_bracket_types(chars, len, types, brackets);
    // Lets FriBidi take the direction from the text; a paragraph with no strong character falls
    // back to left to right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    auto* levels = reinterpret_cast<FriBidiLevel*>(levels_.data());
    // A return of 0 means failure; level 0 throughout then lays the paragraph out left to right.
    if (!fribidi_get_par_embedding_levels_ex(types, brackets, len, &direction, levels))
        std::fill(levels_.begin(), levels_.end(), 0);

    // Shape runs of one level and one face, with the whole paragraph as context.
    shaped_.clear();
    runs_.clear();
    advances_.assign(static_cast<std::size_t>(len), 0.0f);
    for (int i = 0; i < len;) {
        const int level = levels_[static_cast<std::size_t>(i)];
        const bool bold = text.styles[static_cast<std::size_t>(start + i)].bold;
        // Only a change of level or boldness ends a run. Size and colour may change inside it,
        // since they are applied per glyph afterwards.
        int j = i + 1;
        while (j < len && levels_[static_cast<std::size_t>(j)] == level &&
               text.styles[static_cast<std::size_t>(start + j)].bold == bold)
            ++j;
        FontFace& face = bold ? font.bold() : font.regular();
        hb_buffer_clear_contents(buffer_);
        // HarfBuzz gets the whole paragraph but shapes only characters i to j, so Arabic letters
        // at a run's edge still see their neighbours and take the joined form. Cluster values are
        // therefore indices into the paragraph, not into the run.
        hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(chars), len, static_cast<unsigned>(i), j - i);
        hb_buffer_set_direction(buffer_, (level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // Fills in only what is still unset, the script and language; the direction set above
        // stays.
        hb_buffer_guess_segment_properties(buffer_);
        hb_shape(face.shapingFont(), buffer_, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
        Run run{start + i, start + j, level, bold, static_cast<int>(shaped_.size()), static_cast<int>(count)};
        const float perUnit = 1.0f / face.unitsPerEm();
        for (unsigned g = 0; g < count; ++g) {
            const int charIndex = start + static_cast<int>(info[g].cluster);
            // Converts font units to canvas units at the size of the cluster's first character: an
            // advance of 1024 in a 2048-unit em at size 24 becomes 12.
            const float scale = text.styles[static_cast<std::size_t>(charIndex)].size * perUnit;
            ShapedGlyph s{info[g].codepoint, charIndex, pos[g].x_advance * scale, pos[g].x_offset * scale,
                          pos[g].y_offset * scale};
            shaped_.push_back(s);
            // A cluster's whole advance is booked on its first character. The other characters of
            // a ligature keep 0, so summing over characters still gives the right width.
            advances_[static_cast<std::size_t>(charIndex - start)] += s.advance;
        }
        runs_.push_back(run);
        i = j;
    }

    // Greedy line breaking in logical order, at spaces when there are any.
    const float maxWidth = settings.rect.width;
    const bool wrap = settings.wrap && maxWidth > 0;
    int lineStart = start;
    int lastSpace = -1;
    float width = 0;
    for (int i = start; i < end; ++i) {
        const float w = advances_[static_cast<std::size_t>(i - start)];
        // Requiring i > lineStart gives every line at least one character, even when that
        // character is wider than the rectangle. A space never starts a break, as it may hang past
        // the edge, and the small tolerance absorbs float rounding.
        if (wrap && i > lineStart && width + w > maxWidth + 1e-3f && text.chars[static_cast<std::size_t>(i)] != U' ') {
            // Breaks after the last space, or right before this character when the line has none.
            // With "ab cd", advances of 10 and a width of 45, the "d" overflows: the line becomes
            // "ab " and the next one starts with "c" at width 10.
            const int cut = lastSpace >= lineStart ? lastSpace + 1 : i;
            EmitLine(text, font, settings, lineStart, cut, out);
            lineStart = cut;
            lastSpace = -1;
            width = 0;
            for (int k = lineStart; k < i; ++k) width += advances_[static_cast<std::size_t>(k - start)];
        }
        width += w;
        if (text.chars[static_cast<std::size_t>(i)] == U' ') lastSpace = i;
    }
    EmitLine(text, font, settings, lineStart, end, out);
}

void TextShaper::EmitLine(const ParsedText& text, Font& font, const TextLayoutSettings& settings, int start, int end,
                          TextLayoutResult& out) {
    TextLine line;
    line.firstChar = start;
    line.endChar = end;
    line.firstGlyph = static_cast<int>(out.glyphs.size());
    float maxSize = 0;
    for (int c = start; c < end; ++c) maxSize = std::max(maxSize, text.styles[static_cast<std::size_t>(c)].size);
    // An empty line has no character to take a size from.
    if (end == start) maxSize = settings.baseSize;
    const FontFace& face = font.regular();
    line.height = maxSize * (face.ascender() - face.descender() + face.lineGap()) * settings.lineSpacing;

    // Trailing spaces at a break take no room.
    int visibleEnd = end;
    while (visibleEnd > start && text.chars[static_cast<std::size_t>(visibleEnd - 1)] == U' ') --visibleEnd;

    // The pieces of the paragraph's runs on this line, in logical order.
    // Runs follow each other in logical order, so the line's first one is
    // found by halving, and only the runs the line covers are looked at:
    // a line costs what it holds, not what the paragraph holds.
    lineRuns_.clear();
    auto run = std::partition_point(runs_.begin(), runs_.end(), [&](const Run& r) { return r.end <= start; });
    // A copied run may reach past the line at either end; the glyph search below trims it.
    for (; run != runs_.end() && run->start < visibleEnd; ++run) lineRuns_.push_back(*run);
    // Reverse every maximal sequence at or above each level, highest first.
    int maxLevel = 0, minOdd = 127;
    for (const Run& r : lineRuns_) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level & 1) minOdd = std::min(minOdd, r.level);
    }
    // With no odd level minOdd stays at 127 and nothing is reversed. For levels 1, 2, 1, a number
    // inside Persian, level 2 reverses the middle run alone and level 1 reverses all three, so the
    // last run is drawn leftmost.
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
        for (std::size_t i = 0; i < lineRuns_.size();) {
            if (lineRuns_[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < lineRuns_.size() && lineRuns_[j].level >= level) ++j;
            std::reverse(lineRuns_.begin() + static_cast<std::ptrdiff_t>(i), lineRuns_.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }

    float pen = 0;
    for (const Run& run : lineRuns_) {
        // A run's glyphs come in visual order, so their characters rise
        // (left to right) or fall (right to left): the line's part of a long
        // run is found by halving too.
        const auto first = shaped_.begin() + run.firstGlyph, last = first + run.glyphCount;
        const bool rightToLeft = (run.level & 1) != 0;
        // For a right-to-left run over characters 0 to 9 and a line covering 4 to 7, the glyphs
        // come as 9, 8, 7 and so on: from stops at 7 and to stops at 3.
        auto from = std::partition_point(first, last, [&](const ShapedGlyph& s) {
            return rightToLeft ? s.charIndex >= visibleEnd : s.charIndex < start;
        });
        auto to = std::partition_point(from, last, [&](const ShapedGlyph& s) {
            return rightToLeft ? s.charIndex >= start : s.charIndex < visibleEnd;
        });
        for (auto it = from; it != to; ++it) {
            const ShapedGlyph& s = *it;
            if (s.charIndex < start || s.charIndex >= visibleEnd) continue;
            const CharStyle& style = text.styles[static_cast<std::size_t>(s.charIndex)];
            LaidGlyph laid;
            // The offset moves only this glyph; the pen advances by the advance alone.
            laid.x = pen + s.offsetX;
            laid.y = s.offsetY;
            laid.glyph = s.glyph;
            laid.size = style.size;
            laid.charIndex = s.charIndex;
            laid.bold = run.bold;
            laid.hasColor = style.hasColor;
            laid.color = style.color;
            out.glyphs.push_back(laid);
            pen += s.advance;
        }
    }
    // Trailing spaces are not in this width, though endChar still counts them.
    line.width = pen;
    line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    out.lines.push_back(line);
}

}  // namespace engine
