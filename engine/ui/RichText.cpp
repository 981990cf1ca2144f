/*
 * Turns UTF-8 text with simple tags into characters and a parallel list of styles. ParseRichText
 * decodes the bytes first, then walks the characters, keeping a bold count and stacks of colours
 * and sizes. ReadTag interprets what stands between the angle brackets. Input that cannot be
 * understood is not an error: bad bytes become replacement characters, and unknown tags stay in
 * the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow; 0 marks a byte that cannot start
        // a sequence.
        const std::size_t extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
        bool ok = extra > 0 && i + extra < n;
        // The mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and cp goes from
        // 0x2 through 0x82 to 0x20AC.
        char32_t cp = c & (0x3F >> extra);
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest value that needs this length; anything lower is an overlong encoding and is
        // rejected, as are surrogates.
        const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            // Skips one byte, not the whole sequence, so a valid character right after a broken
            // lead byte survives. C0 80 gives two replacement characters.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

struct Tag {
    enum Kind { Bold, Color, Size, Break };
    Kind kind = Bold;
    bool closing = false;
    engine::Color color{};
    float size = 0;
    static Tag Of(Kind k, bool closing = false) {
        Tag t;
        t.kind = k;
        t.closing = closing;
        return t;
    }
};

// Reads a tag's body (between < and >); false for anything not understood.
bool ReadTag(std::u32string_view body, Tag& tag) {
    std::string ascii;
    for (char32_t c : body) {
        // Tags are printable ASCII, so the cast below loses nothing.
        if (c > 0x7E || c < 0x20) return false;
        ascii.push_back(static_cast<char>(c));
    }
    if (ascii == "b") return tag = Tag::Of(Tag::Bold), true;
    if (ascii == "/b") return tag = Tag::Of(Tag::Bold, true), true;
    if (ascii == "br" || ascii == "br/" || ascii == "br /") return tag = Tag::Of(Tag::Break), true;
    if (ascii == "/color") return tag = Tag::Of(Tag::Color, true), true;
    if (ascii == "/size") return tag = Tag::Of(Tag::Size, true), true;
    if (ascii.rfind("color=", 0) == 0) {
        std::string value = ascii.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        auto c = Color::FromHex(value);
        if (!c) return false;
        tag = Tag::Of(Tag::Color);
        tag.color = *c;
        return true;
    }
    if (ascii.rfind("size=", 0) == 0) {
        std::string value = ascii.substr(5);
        float v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The number must use up the whole value, so "12px" is refused; the last two tests refuse
        // negatives, NaN and infinity.
        if (ec != std::errc() || end != value.data() + value.size() || !(v >= 0) || !std::isfinite(v)) return false;
        tag = Tag::Of(Tag::Size);
        tag.size = v;
        return true;
    }
    return false;
}

}  // namespace

ParsedText ParseRichText(std::string_view text, float baseSize, bool rich) {
    std::u32string chars = DecodeUtf8(text);
    ParsedText out;
    out.chars.reserve(chars.size());
    out.styles.reserve(chars.size());
    // Each kind of tag is tracked separately, so tags may overlap without nesting. In
    // "<b>a<size=20>b</b>c</size>", a is bold, b is bold at 20, and c is plain at 20.
    int bold = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    // Adding to both lists here keeps them the same length, so an index into one fits the other.
    auto push = [&](char32_t c) {
        CharStyle s;
        s.size = sizes.empty() ? baseSize : sizes.back();
        s.bold = bold > 0;
        if (!colors.empty()) s.hasColor = true, s.color = colors.back();
        out.chars.push_back(c);
        out.styles.push_back(s);
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // Dropped even when tags are off, so CRLF becomes a single line feed.
        if (c == U'\r') continue;
        if (rich && c == U'<') {
            // A tag is short: looking no further than that keeps a text full
            // of "<" without ">" linear in its length.
            constexpr std::size_t kLongestTag = 64;
            // The window ends at i + 65, so a body of up to 64 characters is still found.
            std::size_t close = std::u32string_view(chars).substr(0, i + 2 + kLongestTag).find(U'>', i + 1);
            Tag tag;
            if (close != std::u32string::npos &&
                ReadTag(std::u32string_view(chars).substr(i + 1, close - i - 1), tag)) {
                // A closing tag with nothing open is not applied, and its text is shown as
                // written.
                bool applied = true;
                switch (tag.kind) {
                    case Tag::Bold:
                        if (!tag.closing) ++bold;
                        else if (bold > 0) --bold;
                        else applied = false;
                        break;
                    case Tag::Color:
                        if (!tag.closing) colors.push_back(tag.color);
                        else if (!colors.empty()) colors.pop_back();
                        else applied = false;
                        break;
                    case Tag::Size:
                        if (!tag.closing) sizes.push_back(tag.size);
                        else if (!sizes.empty()) sizes.pop_back();
                        else applied = false;
                        break;
                    case Tag::Break: push(U'\n'); break;
                }
                if (applied) {
                    // The loop's increment then steps past the ">".
                    i = close;
                    continue;
                }
            }
        }
        push(c);
    }
    return out;
}

}  // namespace engine
