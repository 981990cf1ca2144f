#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/TypeInfo.h"

namespace engine::nrbf {

class ClassInstance;
struct Array;

// The C++ types a value converts to and from with `Value::From` and
// `Value::As`: the scalar primitives, text, and vectors of those that the
// format has as single-dimension arrays.
template <class T>
concept Mappable =
    std::same_as<T, bool> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int8_t> ||
    std::same_as<T, char32_t> || std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> ||
    std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> || std::same_as<T, std::int64_t> ||
    std::same_as<T, std::uint64_t> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, std::vector<bool>> ||
    std::same_as<T, std::vector<std::uint8_t>> || std::same_as<T, std::vector<std::int32_t>> ||
    std::same_as<T, std::vector<std::int64_t>> || std::same_as<T, std::vector<float>> ||
    std::same_as<T, std::vector<double>> || std::same_as<T, std::vector<std::string>>;

// One value of a record graph: null, a primitive, a string, a class instance
// or an array. Strings, instances and arrays are immutable shared nodes, so a
// graph in which a string or an array is referenced from several places keeps
// one node, and copying a value is cheap. Build instances and arrays first,
// then wrap them with `Of`.
class Value {
public:
    // What the value holds. The primitive kinds have the codes of PrimitiveType.
    enum class Kind : std::uint8_t {
        Null = 0,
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
        UInt64 = 16,
        String = 18,
        Instance = 32,
        Array = 33
    };

    // Null.
    Value() = default;

    // Primitives of each of the format's types, from the C++ value.
    static Value Boolean(bool v) { return Value(Kind::Boolean, v ? 1 : 0); }
    static Value Byte(std::uint8_t v) { return Value(Kind::Byte, v); }
    static Value SByte(std::int8_t v);
    // A UTF-16 code unit as a code point, 0 to 0xFFFF; surrogates and larger
    // values become U+FFFD, since the format stores one UTF-8 character.
    static Value Char(char32_t v);
    static Value Int16(std::int16_t v);
    static Value UInt16(std::uint16_t v);
    static Value Int32(std::int32_t v) { return Value(Kind::Int32, static_cast<std::uint32_t>(v)); }
    static Value UInt32(std::uint32_t v);
    static Value Int64(std::int64_t v);
    static Value UInt64(std::uint64_t v);
    static Value Single(float v) { return Value(Kind::Single, std::bit_cast<std::uint32_t>(v)); }
    static Value Double(double v);
    // A decimal in the invariant text form the format stores ("-12.5").
    static Value Decimal(std::string text);
    // The runtime's 64-bit DateTime encoding: ticks in the low 62 bits, kind in the top 2.
    static Value DateTime(std::int64_t raw);
    // A duration in ticks of 100 nanoseconds.
    static Value TimeSpan(std::int64_t ticks);
    // UTF-8 text.
    static Value String(std::string text);
    // A new node holding the instance or array.
    static Value Of(ClassInstance instance);
    static Value Of(Array array);
    // Shares an existing node: both values then refer to the same instance.
    static Value Of(std::shared_ptr<const ClassInstance> instance);
    static Value Of(std::shared_ptr<const Array> array);
    // A primitive of `type` from its raw bits (integers two's complement, floats
    // IEEE bits in the low bits). Decimal has no bit form: use `Decimal`.
    static Value Primitive(PrimitiveType type, std::uint64_t bits);

    // A value of the C++ type: bool -> Boolean, std::int32_t -> Int32, float ->
    // Single, std::string -> String, std::vector<bool> -> a Boolean array,
    // std::vector<std::string> -> a string array, and so on.
    template <Mappable T>
    static Value From(const T& v);
    // A String value of the text (string literals land here).
    static Value From(std::string_view text) { return String(std::string(text)); }

    // What the value holds.
    Kind kind() const { return kind_; }
    // Whether it is null.
    bool IsNull() const { return kind_ == Kind::Null; }
    // A primitive kind (Boolean ... UInt64, Decimal included).
    bool IsPrimitive() const {
        return kind_ != Kind::Null && kind_ != Kind::String && kind_ != Kind::Instance && kind_ != Kind::Array;
    }
    // The primitive type of a primitive value.
    std::optional<PrimitiveType> primitiveType() const {
        if (!IsPrimitive()) return std::nullopt;
        return static_cast<PrimitiveType>(kind_);
    }
    // Raw bits of a primitive other than Decimal (see `Primitive`); 0 otherwise.
    std::uint64_t bits() const { return bits_; }

    // The value as the C++ type when its kind is exactly the matching one (no
    // widening, no parsing); nothing for null or another kind. Vectors need an
    // array of that element type whose items are all non-null.
    template <Mappable T>
    std::optional<T> As() const;

    // The text of a String value, or null.
    const std::string* AsString() const { return kind_ == Kind::String ? Text() : nullptr; }
    // The text of a Decimal value, or null.
    const std::string* DecimalText() const { return kind_ == Kind::Decimal ? Text() : nullptr; }
    // The instance of an Instance value, or null.
    const ClassInstance* AsInstance() const;
    // The array of an Array value, or null.
    const Array* AsArray() const;

    // The shared node this value refers to (string, instance or array), or null
    // for primitives: two values with the same identity are one node.
    const void* identity() const { return node_.get(); }

    // Deep equality: same kind, same bits (floats compare by bit pattern, so a
    // NaN equals itself) and equal nodes, including declared types.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, std::uint64_t bits) : kind_(kind), bits_(bits) {}
    const std::string* Text() const { return static_cast<const std::string*>(node_.get()); }
    template <class T>
    std::optional<T> Scalar(Kind kind) const;
    bool Fill(std::vector<bool>& out) const;
    bool Fill(std::vector<std::uint8_t>& out) const;
    bool Fill(std::vector<std::int32_t>& out) const;
    bool Fill(std::vector<std::int64_t>& out) const;
    bool Fill(std::vector<float>& out) const;
    bool Fill(std::vector<double>& out) const;
    bool Fill(std::vector<std::string>& out) const;
    static Value FromVector(const std::vector<bool>& v);
    static Value FromVector(const std::vector<std::uint8_t>& v);
    static Value FromVector(const std::vector<std::int32_t>& v);
    static Value FromVector(const std::vector<std::int64_t>& v);
    static Value FromVector(const std::vector<float>& v);
    static Value FromVector(const std::vector<double>& v);
    static Value FromVector(const std::vector<std::string>& v);

    Kind kind_ = Kind::Null;
    std::uint64_t bits_ = 0;
    std::shared_ptr<const void> node_;
};

template <Mappable T>
Value Value::From(const T& v) {
    if constexpr (std::same_as<T, bool>) return Boolean(v);
    else if constexpr (std::same_as<T, std::uint8_t>) return Byte(v);
    else if constexpr (std::same_as<T, std::int8_t>) return SByte(v);
    else if constexpr (std::same_as<T, char32_t>) return Char(v);
    else if constexpr (std::same_as<T, std::int16_t>) return Int16(v);
    else if constexpr (std::same_as<T, std::uint16_t>) return UInt16(v);
    else if constexpr (std::same_as<T, std::int32_t>) return Int32(v);
    else if constexpr (std::same_as<T, std::uint32_t>) return UInt32(v);
    else if constexpr (std::same_as<T, std::int64_t>) return Int64(v);
    else if constexpr (std::same_as<T, std::uint64_t>) return UInt64(v);
    else if constexpr (std::same_as<T, float>) return Single(v);
    else if constexpr (std::same_as<T, double>) return Double(v);
    else if constexpr (std::same_as<T, std::string>) return String(v);
    else return FromVector(v);
}

template <class T>
std::optional<T> Value::Scalar(Kind kind) const {
    if (kind_ != kind) return std::nullopt;
    if constexpr (std::same_as<T, float>) return std::bit_cast<float>(static_cast<std::uint32_t>(bits_));
    else if constexpr (std::same_as<T, double>) return std::bit_cast<double>(bits_);
    else if constexpr (std::same_as<T, bool>) return bits_ != 0;
    else return static_cast<T>(bits_);
}

template <Mappable T>
std::optional<T> Value::As() const {
    if constexpr (std::same_as<T, bool>) return Scalar<T>(Kind::Boolean);
    else if constexpr (std::same_as<T, std::uint8_t>) return Scalar<T>(Kind::Byte);
    else if constexpr (std::same_as<T, std::int8_t>) return Scalar<T>(Kind::SByte);
    else if constexpr (std::same_as<T, char32_t>) return Scalar<T>(Kind::Char);
    else if constexpr (std::same_as<T, std::int16_t>) return Scalar<T>(Kind::Int16);
    else if constexpr (std::same_as<T, std::uint16_t>) return Scalar<T>(Kind::UInt16);
    else if constexpr (std::same_as<T, std::int32_t>) return Scalar<T>(Kind::Int32);
    else if constexpr (std::same_as<T, std::uint32_t>) return Scalar<T>(Kind::UInt32);
    else if constexpr (std::same_as<T, std::int64_t>) return Scalar<T>(Kind::Int64);
    else if constexpr (std::same_as<T, std::uint64_t>) return Scalar<T>(Kind::UInt64);
    else if constexpr (std::same_as<T, float>) return Scalar<T>(Kind::Single);
    else if constexpr (std::same_as<T, double>) return Scalar<T>(Kind::Double);
    else if constexpr (std::same_as<T, std::string>) {
        if (const std::string* s = AsString()) return *s;
        return std::nullopt;
    } else {
        T out;
        if (!Fill(out)) return std::nullopt;
        return out;
    }
}

}  // namespace engine::nrbf
