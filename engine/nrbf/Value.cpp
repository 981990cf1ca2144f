/*
 * Implements the value type of the graph: a kind, 64 bits for primitives, and a shared pointer to
 * an immutable node for text, instances and arrays. The factories bring the bits into one normal
 * form per type, so equality can compare them directly. Copies of a Value share its node, and the
 * As accessors cast that node back according to the kind. Fill and FromVector convert between
 * arrays and standard vectors and undo each other for the element types they share.
 */
#include "engine/nrbf/Value.h"

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ClassInstance.h"

namespace engine::nrbf {

namespace {


// Copies a primitive array into a vector, turning each item's bits into T. The element type must
// match exactly, with no widening: an Int32 array does not fill a vector of 64-bit integers. A
// wrong kind or element type returns false with the output untouched.
template <class T, class Convert>
bool FillFrom(const Value& v, PrimitiveType type, std::vector<T>& out, Convert convert) {
    const Array* arr = v.AsArray();
    if (!arr || arr->element != TypeInfo::Primitive(type)) return false;
    out.clear();
    out.reserve(arr->items.size());
    for (const Value& item : arr->items) {
        // The element declaration and the items are separate fields, so each item is checked as
        // well. A mismatch here returns false with the earlier items already in the output.
        if (item.primitiveType() != type) return false;
        out.push_back(convert(item.bits()));
    }
    return true;
}

template <class T, class Convert>
Value PrimitiveArrayOf(PrimitiveType type, const std::vector<T>& in, Convert convert) {
    Array arr;
    arr.element = TypeInfo::Primitive(type);
    arr.items.reserve(in.size());
    // Iterating a vector of bool yields temporary bools, which the const reference can bind to.
    for (const T& x : in) arr.items.push_back(Value::Primitive(type, convert(x)));
    return Value::Of(std::move(arr));
}

}  // namespace

// Cuts the bits down to the width of the type, so that equal values have equal bits however they
// were widened: an Int16 of -1 is held as 0xFFFF even if it arrives sign-extended to 64 bits. The
// cast to Kind relies on Kind giving its primitives the same numbers as PrimitiveType.
Value Value::Primitive(PrimitiveType type, std::uint64_t bits) {
    Value v;
    v.kind_ = static_cast<Kind>(type);
    switch (type) {
        case PrimitiveType::Boolean: bits = bits != 0; break;
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: bits &= 0xFF; break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: bits &= 0xFFFF; break;
        case PrimitiveType::Char:
            bits &= 0xFFFF;
            if (bits >= 0xD800 && bits <= 0xDFFF) bits = 0xFFFD;  // a lone surrogate is no character
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: bits &= 0xFFFFFFFFu; break;
        // A decimal lives in its text node, not in the bits. The bits passed in are dropped, and
        // the node is set so that operator== has text to dereference.
        case PrimitiveType::Decimal: v.node_ = std::make_shared<const std::string>("0"); bits = 0; break;
        default: break;
    }
    v.bits_ = bits;
    return v;
}

Value Value::SByte(std::int8_t v) { return Primitive(PrimitiveType::SByte, static_cast<std::uint8_t>(v)); }
// Code points past 0xFFFF are replaced before the call, since the 16-bit mask in Primitive would
// otherwise turn 0x1F600 into the unrelated 0xF600.
Value Value::Char(char32_t v) { return Primitive(PrimitiveType::Char, v <= 0xFFFF ? v : 0xFFFD); }
Value Value::Int16(std::int16_t v) { return Primitive(PrimitiveType::Int16, static_cast<std::uint16_t>(v)); }
Value Value::UInt16(std::uint16_t v) { return Primitive(PrimitiveType::UInt16, v); }
Value Value::UInt32(std::uint32_t v) { return Primitive(PrimitiveType::UInt32, v); }
Value Value::Int64(std::int64_t v) { return Primitive(PrimitiveType::Int64, static_cast<std::uint64_t>(v)); }
Value Value::UInt64(std::uint64_t v) { return Primitive(PrimitiveType::UInt64, v); }
Value Value::Double(double v) { return Primitive(PrimitiveType::Double, std::bit_cast<std::uint64_t>(v)); }
Value Value::DateTime(std::int64_t raw) { return Primitive(PrimitiveType::DateTime, static_cast<std::uint64_t>(raw)); }
Value Value::TimeSpan(std::int64_t ticks) {
    return Primitive(PrimitiveType::TimeSpan, static_cast<std::uint64_t>(ticks));
}

// The text is kept as given and compared as text, so 1.0 and 1.00 are different values.
Value Value::Decimal(std::string text) {
    Value v;
    v.kind_ = Kind::Decimal;
    v.node_ = std::make_shared<const std::string>(std::move(text));
    return v;
}

Value Value::String(std::string text) {
    Value v;
    v.kind_ = Kind::String;
    v.node_ = std::make_shared<const std::string>(std::move(text));
    return v;
}

Value Value::Of(ClassInstance instance) { return Of(std::make_shared<const ClassInstance>(std::move(instance))); }
Value Value::Of(Array array) { return Of(std::make_shared<const Array>(std::move(array))); }

// An empty pointer gives a default Value, so an Instance made here has a node that the accessors
// can dereference.
Value Value::Of(std::shared_ptr<const ClassInstance> instance) {
    Value v;
    if (!instance) return v;
    v.kind_ = Kind::Instance;
    v.node_ = std::move(instance);
    return v;
}

Value Value::Of(std::shared_ptr<const Array> array) {
    Value v;
    if (!array) return v;
    v.kind_ = Kind::Array;
    v.node_ = std::move(array);
    return v;
}

// The node pointer carries no type of its own; the kind check is what makes the cast valid.
const ClassInstance* Value::AsInstance() const {
    return kind_ == Kind::Instance ? static_cast<const ClassInstance*>(node_.get()) : nullptr;
}

const Array* Value::AsArray() const {
    return kind_ == Kind::Array ? static_cast<const Array*>(node_.get()) : nullptr;
}

// Compares by content, so a shared node equals a separate but identical copy. Floating-point
// values compare by bits: a NaN equals a NaN with the same bits, while 0.0 and -0.0 differ.
bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_ || bits_ != other.bits_) return false;
    // Settles primitives without a node, where both pointers are null, and spares walking a
    // subgraph that both sides share.
    if (node_ == other.node_) return true;
    switch (kind_) {
        case Kind::String:
        case Kind::Decimal: return *Text() == *other.Text();
        case Kind::Instance: return *AsInstance() == *other.AsInstance();
        case Kind::Array: {
            const Array& a = *AsArray();
            const Array& b = *other.AsArray();
            // The element declaration counts too, so an empty Int32 array differs from an empty
            // Byte array.
            return a.element == b.element && a.items == b.items;
        }
        default: return true;
    }
}

bool Value::Fill(std::vector<bool>& out) const {
    return FillFrom(*this, PrimitiveType::Boolean, out, [](std::uint64_t b) { return b != 0; });
}
bool Value::Fill(std::vector<std::uint8_t>& out) const {
    return FillFrom(*this, PrimitiveType::Byte, out, [](std::uint64_t b) { return static_cast<std::uint8_t>(b); });
}
bool Value::Fill(std::vector<std::int32_t>& out) const {
    // The cast restores the sign: stored bits 0xFFFFFFFF come back as -1.
    return FillFrom(*this, PrimitiveType::Int32, out, [](std::uint64_t b) { return static_cast<std::int32_t>(b); });
}
bool Value::Fill(std::vector<std::int64_t>& out) const {
    return FillFrom(*this, PrimitiveType::Int64, out, [](std::uint64_t b) { return static_cast<std::int64_t>(b); });
}
bool Value::Fill(std::vector<float>& out) const {
    // The bits are narrowed first because bit_cast needs source and target of the same size.
    return FillFrom(*this, PrimitiveType::Single, out,
                    [](std::uint64_t b) { return std::bit_cast<float>(static_cast<std::uint32_t>(b)); });
}
bool Value::Fill(std::vector<double>& out) const {
    return FillFrom(*this, PrimitiveType::Double, out, [](std::uint64_t b) { return std::bit_cast<double>(b); });
}
bool Value::Fill(std::vector<std::string>& out) const {
    const Array* arr = AsArray();
    if (!arr || arr->element.kind != BinaryType::String) return false;
    out.clear();
    out.reserve(arr->items.size());
    for (const Value& item : arr->items) {
        const std::string* s = item.AsString();
        // An item without a string makes the whole fill fail instead of passing as empty text; the
        // output then holds the items before it.
        if (!s) return false;
        out.push_back(*s);
    }
    return true;
}

Value Value::FromVector(const std::vector<bool>& v) {
    return PrimitiveArrayOf(PrimitiveType::Boolean, v, [](bool b) { return std::uint64_t{b}; });
}
Value Value::FromVector(const std::vector<std::uint8_t>& v) {
    return PrimitiveArrayOf(PrimitiveType::Byte, v, [](std::uint8_t b) { return std::uint64_t{b}; });
}
Value Value::FromVector(const std::vector<std::int32_t>& v) {
    // Going through the unsigned 32-bit type zero-extends, so -1 becomes 0xFFFFFFFF with the upper
    // half clear, the form Primitive stores.
    return PrimitiveArrayOf(PrimitiveType::Int32, v,
                            [](std::int32_t x) { return std::uint64_t{static_cast<std::uint32_t>(x)}; });
}
Value Value::FromVector(const std::vector<std::int64_t>& v) {
    return PrimitiveArrayOf(PrimitiveType::Int64, v, [](std::int64_t x) { return static_cast<std::uint64_t>(x); });
}
Value Value::FromVector(const std::vector<float>& v) {
    return PrimitiveArrayOf(PrimitiveType::Single, v,
                            [](float x) { return std::uint64_t{std::bit_cast<std::uint32_t>(x)}; });
}
Value Value::FromVector(const std::vector<double>& v) {
    return PrimitiveArrayOf(PrimitiveType::Double, v, [](double x) { return std::bit_cast<std::uint64_t>(x); });
}
// Each string gets its own node, even when the text repeats. An empty vector still gives an array,
// with String as its element type and no items.
Value Value::FromVector(const std::vector<std::string>& v) {
    Array arr;
    arr.element = TypeInfo::String();
    arr.items.reserve(v.size());
    for (const std::string& s : v) arr.items.push_back(String(s));
    return Of(std::move(arr));
}

}  // namespace engine::nrbf
