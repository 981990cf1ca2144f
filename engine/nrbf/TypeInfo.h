#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::nrbf {

class Value;

// How a member or an array element is declared in the stream: the format's
// BinaryTypeEnum. The numeric values are the bytes the format uses.
enum class BinaryType : std::uint8_t {
    Primitive = 0,      // a primitive written raw, without a record header
    String = 1,         // a string record, a reference to one, or null
    Object = 2,         // any record, including a boxed primitive
    SystemClass = 3,    // an instance (or array, with "[]") of a core-library class
    Class = 4,          // an instance of a class in a named library
    ObjectArray = 5,    // object[]
    StringArray = 6,    // string[]
    PrimitiveArray = 7  // an array of one primitive type
};

// The format's PrimitiveTypeEnum: the numeric values are the bytes the format
// uses. Codes 4, 17 (Null) and 18 (String) are not primitives a value can have.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

// The primitive type with this code, or nothing when the code names none.
std::optional<PrimitiveType> PrimitiveFromCode(std::uint8_t code);

// Fewest bytes one raw value of the type takes in a stream (Char is UTF-8 and
// Decimal is a length-prefixed string, so theirs is 1). Used to check an array
// length against the bytes left before allocating.
std::size_t MinEncodedSize(PrimitiveType type);

// A declared type: what the stream says a member or array element holds.
// Fields that do not apply to `kind` keep their defaults, so `==` compares
// declarations exactly.
struct TypeInfo {
    // Which form of declaration this is.
    BinaryType kind = BinaryType::Object;
    // The primitive type, for Primitive and PrimitiveArray; Boolean otherwise.
    PrimitiveType primitive = PrimitiveType::Boolean;
    // The full class name, for SystemClass and Class (arrays end in "[]").
    std::string className;
    // The library (assembly) name, for Class only.
    std::string library;

    // Declarations of each form; the arguments fill the fields that form uses.
    static TypeInfo Primitive(PrimitiveType type);
    static TypeInfo String();
    static TypeInfo Object();
    static TypeInfo SystemClass(std::string className);
    static TypeInfo Class(std::string className, std::string library);
    static TypeInfo ObjectArray();
    static TypeInfo StringArray();
    static TypeInfo PrimitiveArray(PrimitiveType type);

    // The declaration a runtime would give a member holding `value`: primitives
    // as Primitive, strings as String, instances as SystemClass or Class (by
    // whether they name a library), arrays by their element type, null as Object.
    static TypeInfo Of(const Value& value);

    // Whether a member so declared may hold `value`. The reader rejects
    // streams that break this and the writer refuses such models, so a decoded
    // graph always writes back.
    bool Accepts(const Value& value) const;

    // Same form and same fields.
    bool operator==(const TypeInfo&) const = default;
};

}  // namespace engine::nrbf
