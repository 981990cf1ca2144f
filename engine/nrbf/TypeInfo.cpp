/*
 * Builds and checks declarations, the descriptions of what a member or array element may hold. The
 * factories start from a default TypeInfo and set just the fields their form uses, which is what
 * lets the defaulted == compare two declarations. Of derives a declaration from a value and
 * Accepts tests a value against one. Both look at an array's element declaration, not at its
 * items.
 */
#include "engine/nrbf/TypeInfo.h"

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

// The range test comes before the cast so that the result is a named enumerator: 0, 4 and anything
// from 17 up give nothing, while 16 gives UInt64.
std::optional<PrimitiveType> PrimitiveFromCode(std::uint8_t code) {
    if (code < 1 || code > 16 || code == 4) return std::nullopt;
    return static_cast<PrimitiveType>(code);
}

std::size_t MinEncodedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
    }
    // Reached only for a value outside the enumerators, such as one from an unchecked cast; 1
    // keeps the size nonzero.
    return 1;
}

TypeInfo TypeInfo::Primitive(PrimitiveType type) {
    TypeInfo t;
    t.kind = BinaryType::Primitive;
    t.primitive = type;
    return t;
}

TypeInfo TypeInfo::String() {
    TypeInfo t;
    t.kind = BinaryType::String;
    return t;
}

TypeInfo TypeInfo::Object() { return TypeInfo{}; }

TypeInfo TypeInfo::SystemClass(std::string className) {
    TypeInfo t;
    t.kind = BinaryType::SystemClass;
    t.className = std::move(className);
    return t;
}

TypeInfo TypeInfo::Class(std::string className, std::string library) {
    TypeInfo t;
    t.kind = BinaryType::Class;
    t.className = std::move(className);
    t.library = std::move(library);
    return t;
}

TypeInfo TypeInfo::ObjectArray() {
    TypeInfo t;
    t.kind = BinaryType::ObjectArray;
    return t;
}

TypeInfo TypeInfo::StringArray() {
    TypeInfo t;
    t.kind = BinaryType::StringArray;
    return t;
}

TypeInfo TypeInfo::PrimitiveArray(PrimitiveType type) {
    TypeInfo t;
    t.kind = BinaryType::PrimitiveArray;
    t.primitive = type;
    return t;
}

TypeInfo TypeInfo::Of(const Value& value) {
    if (std::optional<PrimitiveType> p = value.primitiveType()) return Primitive(*p);
    if (value.kind() == Value::Kind::String) return String();
    if (const ClassInstance* inst = value.AsInstance()) {
        if (inst->IsSystemClass()) return SystemClass(inst->className);
        return Class(inst->className, inst->library);
    }
    if (const Array* arr = value.AsArray()) {
        const TypeInfo& e = arr->element;
        switch (e.kind) {
            case BinaryType::Primitive: return PrimitiveArray(e.primitive);
            case BinaryType::String: return StringArray();
            case BinaryType::Object: return ObjectArray();
            // Appending to the element's name also handles nesting: element X gives X[], and
            // element X[] gives X[][].
            case BinaryType::SystemClass: return SystemClass(e.className + "[]");
            case BinaryType::Class: return Class(e.className + "[]", e.library);
            default: return Object();  // arrays of arrays: declared as plain objects
        }
    }
    return Object();
}

// Null is what splits the two switches: a Primitive slot needs a value of exactly its type, so
// null fails there, an Object slot takes anything, and the remaining forms let null through before
// their own test.
bool TypeInfo::Accepts(const Value& value) const {
    switch (kind) {
        case BinaryType::Primitive: return value.primitiveType() == primitive;
        case BinaryType::Object: return true;
        default: break;
    }
    if (value.IsNull()) return true;
    switch (kind) {
        case BinaryType::String: return value.kind() == Value::Kind::String;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // The shape alone is tested, not className or library. Arrays pass because a class
            // name ending in [] is declared with these same kinds.
            return value.kind() == Value::Kind::Instance || value.kind() == Value::Kind::Array;
        case BinaryType::ObjectArray: return value.kind() == Value::Kind::Array;
        case BinaryType::StringArray: {
            const Array* arr = value.AsArray();
            return arr && arr->element.kind == BinaryType::String;
        }
        case BinaryType::PrimitiveArray: {
            const Array* arr = value.AsArray();
            // Comparing whole declarations works because an element made by Primitive leaves both
            // names empty. A Byte array fails against a declared Int32 array.
            return arr && arr->element == Primitive(primitive);
        }
        default: return false;
    }
}

}  // namespace engine::nrbf
