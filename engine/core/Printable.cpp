/*
 * Copies UTF-8 text for display, replacing control characters and malformed bytes with '?' and
 * cutting it after limit characters.
 */
#include "engine/core/Printable.h"

namespace engine {

namespace {

// C0 and C1 controls, delete, and the line and paragraph separators.
bool IsControl(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) return byte(0) < 0x20 || byte(0) == 0x7F;
    // C2 80 to C2 9F encode the C1 controls; C2 A0 onwards is printable.
    if (character.size() == 2) return byte(0) == 0xC2 && byte(1) < 0xA0;
    return character.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9);
}

}  // namespace

std::string Printable(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Checked only while text remains, so "abc" with limit 3 stays whole and "abcd" becomes
        // "abc...".
        if (characters == limit) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole || IsControl(text.substr(i, length))) {
            out += '?';
            // Skips one byte only, to resynchronize after bad input. A three-byte line separator
            // therefore yields three '?', each counting towards limit.
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace engine
