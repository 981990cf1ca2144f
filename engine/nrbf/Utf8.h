#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::nrbf {

// UTF-8 helpers for the strings of a stream. The runtime decodes invalid
// sequences to U+FFFD, and so does the reader, so every decoded string is
// valid UTF-8 whatever the bytes were.
class Utf8 {
public:
    // `bytes` as valid UTF-8: each maximal invalid subsequence becomes U+FFFD.
    // Returns the input unchanged (one copy) when it is already valid.
    static std::string Sanitize(std::string_view bytes);
    // The same into `out`, reusing its storage.
    static void SanitizeInto(std::string_view bytes, std::string& out);
    // Appends the UTF-8 form of a code point (U+FFFD for surrogates and values
    // past U+10FFFF).
    static void Append(std::string& out, char32_t codePoint);
    // Decodes one character at the start of `bytes`: its code point and how many
    // bytes it took, or 0 bytes when the start is not a valid sequence.
    struct Decoded {
        char32_t codePoint = 0;
        std::size_t length = 0;
    };
    static Decoded DecodeOne(std::string_view bytes);
};

}  // namespace engine::nrbf
