#include "engine/nrbf/Utf8.h"

#include <cstring>

namespace engine::nrbf {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bounds of the second byte of a sequence by its lead byte (RFC 3629 table):
// they rule out overlong forms, surrogates and values past U+10FFFF.
bool SecondByteOk(unsigned char lead, unsigned char b) {
    if (lead == 0xE0) return b >= 0xA0 && b <= 0xBF;
    if (lead == 0xED) return b >= 0x80 && b <= 0x9F;
    if (lead == 0xF0) return b >= 0x90 && b <= 0xBF;
    if (lead == 0xF4) return b >= 0x80 && b <= 0x8F;
    return b >= 0x80 && b <= 0xBF;
}

// Length of the valid sequence at the start of `s`, or of its maximal invalid
// prefix as a negative number (at least 1 byte).
int Scan(std::string_view s, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    int need;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 4;
        cp = lead & 0x07;
    } else {
        return -1;
    }
    for (int i = 1; i < need; ++i) {
        if (static_cast<std::size_t>(i) >= s.size()) return -i;
        const auto b = static_cast<unsigned char>(s[i]);
        if (i == 1 ? !SecondByteOk(lead, b) : (b < 0x80 || b > 0xBF)) return -i;
        cp = (cp << 6) | (b & 0x3F);
    }
    return need;
}

}  // namespace

std::string Utf8::Sanitize(std::string_view bytes) {
    std::string out;
    SanitizeInto(bytes, out);
    return out;
}

void Utf8::SanitizeInto(std::string_view bytes, std::string& out) {
    // Fast path: names and ids are mostly ASCII, and most text is valid; such
    // a string is copied once.
    std::size_t i = 0;
    for (std::uint64_t word; i + 8 <= bytes.size(); i += 8) {
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & 0x8080808080808080ull) break;
    }
    char32_t cp;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = Scan(bytes.substr(i), cp);
        if (n < 0) break;
        i += static_cast<std::size_t>(n);
    }
    if (i == bytes.size()) {
        out.assign(bytes);
        return;
    }
    out.assign(bytes.substr(0, i));
    while (i < bytes.size()) {
        const int n = Scan(bytes.substr(i), cp);
        if (n > 0) {
            out.append(bytes.substr(i, static_cast<std::size_t>(n)));
            i += static_cast<std::size_t>(n);
        } else {
            Append(out, kReplacement);
            i += static_cast<std::size_t>(-n);
        }
    }
}

void Utf8::Append(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

Utf8::Decoded Utf8::DecodeOne(std::string_view bytes) {
    if (bytes.empty()) return {};
    char32_t cp = 0;
    const int n = Scan(bytes, cp);
    if (n < 0) return {};
    return {cp, static_cast<std::size_t>(n)};
}

}  // namespace engine::nrbf
