#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::nrbf {

// Raised inside the reader when the stream breaks the format or a limit; the
// reader's entry point turns it into a failed result, so it never reaches a
// caller.
struct ParseError {
    // What is wrong.
    std::string message;
    // Byte offset in the stream where it was found.
    std::size_t offset = 0;
};

// A cursor over the stream bytes. Every read checks the bytes left first and
// raises ParseError instead of reading past the end. Values are little-endian.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> data) : data_(data) {}

    // Bytes consumed so far.
    std::size_t offset() const { return pos_; }
    // Bytes not yet consumed.
    std::size_t left() const { return data_.size() - pos_; }

    // Raises ParseError at the current offset.
    [[noreturn]] void Fail(std::string message) const { throw ParseError{std::move(message), pos_}; }

    // Raises unless `n` more bytes are there.
    void Need(std::size_t n) const {
        if (n > left()) Fail("unexpected end of data");
    }

    // Little-endian unsigned and signed integers.
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(data_[pos_++]);
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Le(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Le(4)); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint64_t U64() { return Le(8); }

    // `n` raw bytes, checked against the bytes left.
    std::string_view Bytes(std::size_t n) {
        Need(n);
        std::string_view s(reinterpret_cast<const char*>(data_.data()) + pos_, n);
        pos_ += n;
        return s;
    }

    // Up to `n` bytes from the cursor without consuming them.
    std::string_view Peek(std::size_t n) const {
        if (n > left()) n = left();
        return std::string_view(reinterpret_cast<const char*>(data_.data()) + pos_, n);
    }
    // Consumes `n` bytes, checked against the bytes left.
    void Skip(std::size_t n) {
        Need(n);
        pos_ += n;
    }

    // The 7-bit variable-length encoding of a string's byte length: 7 bits per
    // byte, low first, high bit set on every byte but the last; at most 5 bytes
    // and at most INT32_MAX.
    std::uint32_t VarLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            const std::uint8_t b = U8();
            if (i == 4 && (b & 0xF8) != 0) Fail("string length is out of range");
            value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) return value;
        }
        Fail("string length is out of range");
    }

private:
    std::uint64_t Le(std::size_t n) {
        Need(n);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }

    std::span<const std::byte> data_;
    std::size_t pos_ = 0;
};

}  // namespace engine::nrbf
