#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// Appends little-endian values and length-prefixed strings to a byte buffer.
class ByteWriter {
public:
    // Appends to `out`, which must outlive the writer.
    explicit ByteWriter(std::vector<std::byte>& out) : out_(out) {}

    // Little-endian integers.
    void U8(std::uint8_t v) { out_.push_back(static_cast<std::byte>(v)); }
    void U16(std::uint16_t v) { Le(v, 2); }
    void U32(std::uint32_t v) { Le(v, 4); }
    void I32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
    void U64(std::uint64_t v) { Le(v, 8); }

    // Raw bytes.
    void Bytes(std::string_view s) {
        const auto* p = reinterpret_cast<const std::byte*>(s.data());
        out_.insert(out_.end(), p, p + s.size());
    }

    // A string as its byte length in the 7-bit variable encoding, then its bytes.
    void LengthPrefixed(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<std::uint8_t>(n));
        Bytes(s);
    }

private:
    void Le(std::uint64_t v, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) out_.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
    }

    std::vector<std::byte>& out_;
};

}  // namespace engine::nrbf
