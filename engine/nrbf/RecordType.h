#pragma once

#include <cstdint>

namespace engine::nrbf {

// The format's RecordTypeEnum: the first byte of every record. Shared by the
// reader and the writer; not part of the value model.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17
};

// The format's BinaryArrayTypeEnum values this codec reads and writes.
enum class BinaryArrayType : std::uint8_t { Single = 0, Jagged = 1 };

}  // namespace engine::nrbf
