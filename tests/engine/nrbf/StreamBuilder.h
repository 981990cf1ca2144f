#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Lays out record streams byte by byte, so a test controls what the writer
// never varies: object ids, record order, inline or referenced records,
// broken lengths. Records are named as in the format.
namespace nrbf_test {

class StreamBuilder {
public:
    // One member of a class record: its name, its BinaryTypeEnum and the
    // extra type bytes that type needs.
    struct Member {
        std::string name;
        std::uint8_t type;
        std::vector<std::byte> extra;
    };
    static Member Primitive(std::string name, std::uint8_t primitive) {
        return {std::move(name), 0, {std::byte{primitive}}};
    }
    static Member String(std::string name) { return {std::move(name), 1, {}}; }
    static Member Object(std::string name) { return {std::move(name), 2, {}}; }
    static Member StringArray(std::string name) { return {std::move(name), 6, {}}; }
    static Member PrimitiveArray(std::string name, std::uint8_t primitive) {
        return {std::move(name), 7, {std::byte{primitive}}};
    }
    static Member Class(std::string name, std::string_view className, std::int32_t library) {
        StreamBuilder b;
        b.Text(className).I32(library);
        return {std::move(name), 4, b.bytes};
    }

    StreamBuilder& U8(std::uint8_t v) {
        bytes.push_back(std::byte{v});
        return *this;
    }
    StreamBuilder& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    StreamBuilder& Raw(std::string_view s) {
        for (char c : s) U8(static_cast<std::uint8_t>(c));
        return *this;
    }
    // A length-prefixed string (7-bit variable length, then the bytes).
    StreamBuilder& Text(std::string_view s) {
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<std::uint8_t>(n));
        return Raw(s);
    }

    StreamBuilder& Header(std::int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Text(name); }
    // ClassWithMembersAndTypes in `library`, or SystemClassWithMembersAndTypes
    // when `library` is 0; the member values follow.
    StreamBuilder& Class(std::int32_t id, std::string_view name, const std::vector<Member>& members,
                         std::int32_t library) {
        U8(library ? 5 : 4).I32(id).Text(name).I32(static_cast<std::int32_t>(members.size()));
        for (const Member& m : members) Text(m.name);
        for (const Member& m : members) U8(m.type);
        for (const Member& m : members) bytes.insert(bytes.end(), m.extra.begin(), m.extra.end());
        if (library) I32(library);
        return *this;
    }
    StreamBuilder& ClassWithId(std::int32_t id, std::int32_t metadataId) { return U8(1).I32(id).I32(metadataId); }
    StreamBuilder& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Text(text); }
    StreamBuilder& Ref(std::int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& Nulls256(std::uint8_t n) { return U8(13).U8(n); }
    StreamBuilder& Nulls(std::int32_t n) { return U8(14).I32(n); }
    StreamBuilder& BoxedInt32(std::int32_t v) { return U8(8).U8(8).I32(v); }
    // ArraySinglePrimitive header; the raw items follow.
    StreamBuilder& PrimitiveArray(std::int32_t id, std::int32_t length, std::uint8_t primitive) {
        return U8(15).I32(id).I32(length).U8(primitive);
    }
    // ArraySingleObject / ArraySingleString headers; the item records follow.
    StreamBuilder& ObjectArray(std::int32_t id, std::int32_t length) { return U8(16).I32(id).I32(length); }
    StreamBuilder& StringArray(std::int32_t id, std::int32_t length) { return U8(17).I32(id).I32(length); }
    StreamBuilder& End() { return U8(11); }

    std::vector<std::byte> bytes;
};

}  // namespace nrbf_test
