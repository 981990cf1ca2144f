/*
 * Parses a binary record stream into a graph of values in two passes. The first reads the records
 * in order, makes a node for each object and notes each reference as an edge, because the object
 * it names may come later. Once the end record is reached, ids and edges are sorted, and the
 * second pass resolves the nodes depth first, filling slots and checking declared types, cycles
 * and nesting. Errors travel as ParseError exceptions inside the parser, and Read turns them into
 * a failed Result.
 */
#include "engine/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ByteReader.h"
#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/RecordType.h"
#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

namespace {

// A slot that holds a reference still to be resolved: the node, the member
// index of its instance or item index of its array, and the object id.
struct Edge {
    // An index and not a pointer, because nodes_ may reallocate while edges are still being
    // collected.
    std::uint32_t node;
    std::uint32_t slot;
    // The id as the stream gives it; whether a record with it exists is known only once the stream
    // has ended.
    std::int32_t id;
};

// A record with an object id. The graph's value is made when the record is
// read; references inside it are patched in place once every record is known.
struct Node {
    // Assigned to each slot that refers to this object, after the object's own references are
    // patched.
    Value value;
    ClassInstance* instance = nullptr;  // the node's instance while it is patched
    Array* array = nullptr;             // the node's array while it is patched
    std::uint32_t edgeBegin = 0;        // its edges, once sorted by node
    std::uint32_t edgeEnd = 0;
    std::uint32_t height = 0;  // longest path to a leaf, counting itself; 0 until resolved
    bool visiting = false;     // on the current resolution path: reaching it again is a cycle
};

// Goes through unsigned char because a signed char of 0x80 would widen to 0xFFFFFF80 and spoil the
// higher bytes. Assembling by shifts works for any alignment and host byte order: 01 02 00 00
// gives 513.
std::uint32_t Le32(const char* p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// Accepts the records that start with an object id and that ReadObject can take. ReadObject treats
// whatever is neither a string nor a class as an array, so a type added here needs its own case
// there.
bool IsObjectRecord(RecordType t) {
    switch (t) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return true;
        default: return false;
    }
}

// Good for one stream: Run consumes the input and leaves the tables sorted, so it is called once.
class Parser {
public:
    Parser(std::span<const std::byte> data, const Limits& limits) : in_(data), limits_(limits) {
        // A save record has a few dozen records; growing past that is rare.
        nodes_.reserve(64);
        ids_.reserve(64);
        edges_.reserve(64);
    }

    Value Run() {
        if (in_.left() > limits_.maxInputBytes) in_.Fail("input larger than the limit");
        if (in_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            in_.Fail("not a record stream: no header record");
        const std::int32_t rootId = in_.I32();
        in_.I32();  // header id: carries nothing the graph needs
        const std::int32_t major = in_.I32();
        const std::int32_t minor = in_.I32();
        if (major != 1 || minor != 0) in_.Fail("unsupported format version");
        // Top-level records are not inline and start at depth 1. Libraries may stand between
        // objects, but must precede the records that name them.
        for (;;) {
            const auto type = static_cast<RecordType>(in_.U8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
            } else if (IsObjectRecord(type)) {
                ReadObject(type, false, 1);
            } else {
                in_.Fail("unexpected record type " + std::to_string(static_cast<int>(type)) + " at top level");
            }
        }
        IndexNodes();
        // Starts from each node and not just from the root, so a dangling reference, a cycle or a
        // type mismatch fails the read even in an object the root does not reach.
        for (std::uint32_t i = 0; i < nodes_.size(); ++i) Resolve(i, 1);
        // Looked up last because Find needs the sorted ids; the root record may stand anywhere in
        // the stream.
        const std::uint32_t* root = Find(rootId);
        if (!root) Fail("the root object id " + std::to_string(rootId) + " has no record");
        return nodes_[*root].value;
    }

private:
    // A failure found after the whole stream was read: no offset applies.
    [[noreturn]] void Fail(std::string message) const { throw ParseError{std::move(message), SIZE_MAX}; }

    // Both parsing and resolving recurse once per level of nesting.
    std::uint32_t MaxDepth() const { return std::min(limits_.maxDepth, Limits::kDepthCeiling); }

    // The limit applies to the encoded length and is checked before the bytes are taken, thus
    // before Sanitize produces any text.
    std::string ReadText() {
        const std::uint32_t n = in_.VarLength();
        if (n > limits_.maxStringBytes) in_.Fail("string longer than the limit");
        return Utf8::Sanitize(in_.Bytes(n));
    }

    void ReadLibrary() {
        const std::int32_t id = in_.I32();
        std::string name = ReadText();
        // An empty name would make a class of it read as a core-library class.
        if (name.empty()) in_.Fail("library without a name");
        // Ids must be unique: classes refer to a library by id alone, so a second name would make
        // the reference ambiguous.
        if (!libraries_.emplace(id, std::move(name)).second)
            in_.Fail("duplicate library id " + std::to_string(id));
    }

    const std::string& LibraryName(std::int32_t id) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) in_.Fail("library id " + std::to_string(id) + " is not declared before use");
        return it->second;
    }

    // Must run before the slots are allocated. A null run of five bytes can stand for a million
    // array items, so input size alone does not bound the memory. The 64-bit sum leaves room for
    // adding a 32-bit count before the comparison.
    void AddSlots(std::uint64_t n) {
        totalSlots_ += n;
        if (totalSlots_ > limits_.maxTotalSlots) in_.Fail("more member and array slots than the limit");
    }

    // Takes over the value and returns its node index, which stays valid while nodes_ grows,
    // unlike a pointer to the Node. Duplicate ids are accepted here and found in IndexNodes, where
    // sorting puts them side by side.
    std::uint32_t Register(std::int32_t id, Value value, ClassInstance* instance, Array* array) {
        if (nodes_.size() >= limits_.maxObjects) in_.Fail("more objects than the limit");
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        ids_.emplace_back(id, index);
        Node& n = nodes_.emplace_back();
        n.value = std::move(value);
        n.instance = instance;
        n.array = array;
        return index;
    }

    // Sorts the ids for lookup and the edges by node; rejects duplicate ids.
    void IndexNodes() {
        std::sort(ids_.begin(), ids_.end());
        for (std::size_t i = 1; i < ids_.size(); ++i)
            if (ids_[i].first == ids_[i - 1].first) Fail("duplicate object id " + std::to_string(ids_[i].first));
        // Edges arrive interleaved: a record nested in node 0 adds its own edges before node 0
        // gets the edge to it. Sorting turns, say, nodes 1, 0, 0 into 0, 0, 1, so each node owns
        // one contiguous range; stability keeps stream order within it.
        std::stable_sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.node < b.node; });
        for (std::uint32_t e = 0; e < edges_.size(); ++e) {
            Node& n = nodes_[edges_[e].node];
            // An edgeEnd of 0 means no edge seen yet, since the first one sets it to at least 1. A
            // node without edges keeps the empty range 0 to 0.
            if (n.edgeEnd == 0) n.edgeBegin = e;
            n.edgeEnd = e + 1;
        }
    }

    // A binary search, valid only after IndexNodes has sorted ids_. Pairing the id with index 0
    // finds the first entry of that id, whatever its node.
    const std::uint32_t* Find(std::int32_t id) const {
        auto it = std::lower_bound(ids_.begin(), ids_.end(), std::pair<std::int32_t, std::uint32_t>(id, 0));
        return it != ids_.end() && it->first == id ? &it->second : nullptr;
    }

    // Finds the slot afresh on each call, so callers need not hold a Node reference while records
    // are read. Only instances and arrays have slots; string nodes set neither pointer and get no
    // edges.
    Value& SlotRef(std::uint32_t node, std::uint32_t slot) {
        Node& n = nodes_[node];
        return n.instance ? n.instance->members[slot].value : n.array->items[slot];
    }

    // Members each have their own declaration, while all items of an array share one.
    const TypeInfo& SlotType(std::uint32_t node, std::uint32_t slot) const {
        const Node& n = nodes_[node];
        return n.instance ? n.instance->members[slot].type : n.array->element;
    }

    // Reads the rest of a record whose type byte is already consumed and returns its object id, so
    // that a caller reading a slot can link to it. The depth test comes first because nested
    // records recurse through here.
    std::int32_t ReadObject(RecordType type, bool inlinePosition, std::uint32_t depth) {
        if (depth > MaxDepth()) in_.Fail("records nested deeper than the limit");
        switch (type) {
            case RecordType::BinaryObjectString: {
                // Read in its own statement: as arguments of one call, id and text could be read
                // in either order.
                const std::int32_t id = in_.I32();
                Register(id, Value::String(ReadText()), nullptr, nullptr);
                return id;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ReadClass(type, inlinePosition, depth);
            default: return ReadArray(type, depth);
        }
    }

    TypeInfo ReadTypeInfo(std::uint8_t code) {
        switch (static_cast<BinaryType>(code)) {
            case BinaryType::Primitive: return TypeInfo::Primitive(ReadPrimitiveType());
            case BinaryType::PrimitiveArray: return TypeInfo::PrimitiveArray(ReadPrimitiveType());
            case BinaryType::String: return TypeInfo::String();
            case BinaryType::Object: return TypeInfo::Object();
            case BinaryType::ObjectArray: return TypeInfo::ObjectArray();
            case BinaryType::StringArray: return TypeInfo::StringArray();
            case BinaryType::SystemClass: return TypeInfo::SystemClass(ReadText());
            case BinaryType::Class: {
                // The name precedes the library id in the stream, and a separate statement fixes
                // that order. The library must already be declared.
                std::string name = ReadText();
                return TypeInfo::Class(std::move(name), LibraryName(in_.I32()));
            }
        }
        in_.Fail("unknown member type " + std::to_string(code));
    }

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t code = in_.U8();
        std::optional<PrimitiveType> p = PrimitiveFromCode(code);
        if (!p) in_.Fail("unknown primitive type " + std::to_string(code));
        return *p;
    }

    std::int32_t ReadClass(RecordType type, bool inlinePosition, std::uint32_t depth) {
        const std::int32_t id = in_.I32();
        auto instance = std::make_shared<ClassInstance>();
        ClassInstance* raw = instance.get();
        // A record found in a slot counts as a value type; one at top level is reached by
        // reference.
        raw->valueType = inlinePosition;
        // This form carries no names or types, only the id of an earlier class record to take them
        // from. That can be an enclosing object of the same class, since its layout is stored
        // before its members are read.
        if (type == RecordType::ClassWithId) {
            const std::int32_t metadataId = in_.I32();
            auto it = layouts_.find(metadataId);
            if (it == layouts_.end())
                in_.Fail("class record repeats metadata of id " + std::to_string(metadataId) + ", which has none");
            const ClassInstance& sample = *it->second;
            raw->className = sample.className;
            raw->library = sample.library;
            AddSlots(sample.members.size());
            raw->members.resize(sample.members.size());
            for (std::size_t i = 0; i < sample.members.size(); ++i) {
                // Name and declaration are copied but not the value: the sample may already hold
                // its own values, while this object's follow in the stream.
                raw->members[i].name = sample.members[i].name;
                raw->members[i].type = sample.members[i].type;
            }
        } else {
            raw->className = ReadText();
            // Kept signed until the range check, so a negative count is refused before it is used
            // as a size. With 600 bytes left, a count of 500 fails because it needs at least 1000.
            const std::int32_t count = in_.I32();
            // Each member takes at least a name length byte and a type byte.
            if (count < 0 || static_cast<std::uint32_t>(count) > limits_.maxMembers ||
                static_cast<std::size_t>(count) * 2 > in_.left())
                in_.Fail("member count out of range");
            AddSlots(static_cast<std::uint32_t>(count));
            raw->members.resize(static_cast<std::size_t>(count));
            for (Member& m : raw->members) m.name = ReadText();
            // The type codes stand together, and the details some of them need follow in the same
            // order. A primitive and a string member give two codes, then one byte naming the
            // primitive type.
            std::string_view codes = in_.Bytes(static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < codes.size(); ++i)
                raw->members[i].type = ReadTypeInfo(static_cast<std::uint8_t>(codes[i]));
            if (type == RecordType::ClassWithMembersAndTypes) raw->library = LibraryName(in_.I32());
            // Later ClassWithId records copy the layout from this instance.
            if (!layouts_.emplace(id, raw).second) in_.Fail("duplicate object id " + std::to_string(id));
        }
        // The node's value takes ownership and exposes the instance as const; `raw` remains the
        // way to fill it. Registering before the slots are read gives ReadSlot the node index it
        // needs.
        const std::uint32_t node =
            Register(id, Value::Of(std::shared_ptr<const ClassInstance>(std::move(instance))), raw, nullptr);
        // The returned count can be ignored: a member fills exactly one slot, as null runs are
        // refused outside arrays.
        for (std::uint32_t i = 0; i < raw->members.size(); ++i) ReadSlot(node, i, raw->members[i].type, depth, false);
        return id;
    }

    // Tests the sign before the cast and the limit before anything is allocated.
    std::uint32_t ReadLength() {
        const std::int32_t n = in_.I32();
        if (n < 0 || static_cast<std::uint32_t>(n) > limits_.maxArrayLength) in_.Fail("array length out of range");
        return static_cast<std::uint32_t>(n);
    }

    std::int32_t ReadArray(RecordType type, std::uint32_t depth) {
        const std::int32_t id = in_.I32();
        auto array = std::make_shared<Array>();
        std::uint32_t length = 0;
        switch (type) {
            case RecordType::ArraySinglePrimitive:
                length = ReadLength();
                array->element = TypeInfo::Primitive(ReadPrimitiveType());
                break;
            case RecordType::ArraySingleObject:
                length = ReadLength();
                array->element = TypeInfo::Object();
                break;
            case RecordType::ArraySingleString:
                length = ReadLength();
                array->element = TypeInfo::String();
                break;
            default: {  // BinaryArray
                // The general form states its shape and rank. With rank 1 and no lower bounds, a
                // single length follows, then the element type.
                const std::uint8_t shape = in_.U8();
                const std::int32_t rank = in_.I32();
                if ((shape != static_cast<std::uint8_t>(BinaryArrayType::Single) &&
                     shape != static_cast<std::uint8_t>(BinaryArrayType::Jagged)) ||
                    rank != 1)
                    in_.Fail("only single-dimension, zero-based arrays are supported");
                length = ReadLength();
                array->element = ReadTypeInfo(in_.U8());
                break;
            }
        }
        AddSlots(length);
        Array* raw = array.get();
        const std::uint32_t node = Register(id, Value::Of(std::shared_ptr<const Array>(std::move(array))), nullptr, raw);
        // Primitive items have no record headers and hold no references, so they are read in one
        // go and need no edges.
        if (raw->element.kind == BinaryType::Primitive) {
            ReadPrimitiveItems(*raw, length);
            return id;
        }
        // Slots start out null, so ReadSlot can skip nulls without writing them.
        raw->items.resize(length);
        for (std::uint32_t i = 0; i < length;) {
            const std::uint32_t n = ReadSlot(node, i, raw->element, depth, true);
            // With length 10 and one item read, a run of 9 ends the array exactly and a run of 10
            // fails. Comparing with `length - i` avoids a sum that could wrap; `i` is below
            // `length` here, so the difference is positive.
            if (n > length - i) in_.Fail("null run longer than the rest of the array");
            i += n;
        }
        return id;
    }

    // The raw items of a primitive array; the common save-record types are
    // decoded straight from the checked byte range.
    void ReadPrimitiveItems(Array& array, std::uint32_t length) {
        const PrimitiveType p = array.element.primitive;
        // Checks that the bytes can be there before memory is reserved for the items. For types of
        // varying width this is only a lower bound, and the later reads make their own demands.
        in_.Need(static_cast<std::size_t>(length) * MinEncodedSize(p));
        std::vector<Value>& items = array.items;
        items.reserve(length);
        switch (p) {
            case PrimitiveType::Boolean:
                for (char c : in_.Bytes(length)) items.push_back(Value::Boolean(c != 0));
                return;
            case PrimitiveType::Int32: {
                const char* b = in_.Bytes(std::size_t{length} * 4).data();
                for (std::uint32_t i = 0; i < length; ++i)
                    items.push_back(Value::Int32(static_cast<std::int32_t>(Le32(b + 4 * i))));
                return;
            }
            // The four bytes are reinterpreted as a float, not converted, so the exact bit pattern
            // survives.
            case PrimitiveType::Single: {
                const char* b = in_.Bytes(std::size_t{length} * 4).data();
                for (std::uint32_t i = 0; i < length; ++i)
                    items.push_back(Value::Single(std::bit_cast<float>(Le32(b + 4 * i))));
                return;
            }
            default:
                for (std::uint32_t i = 0; i < length; ++i) items.push_back(ReadPrimitive(p));
                return;
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte: return Value::Primitive(type, in_.U8());
            case PrimitiveType::Char: {
                // The width of a character is known only after decoding, so up to four bytes are
                // peeked and just the used ones skipped: C3 A9 gives U+00E9 and skips two. Code
                // points above 0xFFFF do not fit the runtime's 16-bit character.
                const Utf8::Decoded c = Utf8::DecodeOne(in_.Peek(4));
                if (c.length == 0 || c.codePoint > 0xFFFF) in_.Fail("invalid character value");
                in_.Skip(c.length);
                return Value::Char(c.codePoint);
            }
            case PrimitiveType::Decimal: return Value::Decimal(ReadText());
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: return Value::Primitive(type, in_.U16());
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: return Value::Primitive(type, in_.U32());
            // Whatever has no case above is read as eight bytes, so a type of another width needs
            // its own case.
            default: return Value::Primitive(type, in_.U64());
        }
    }

    // Reads the value of one member or array slot; returns how many slots it
    // fills (more than one only for a null run, which only arrays allow).
    std::uint32_t ReadSlot(std::uint32_t node, std::uint32_t slot, const TypeInfo& declared, std::uint32_t depth,
                           bool inArray) {
        // A slot declared primitive holds the bare value with no record type byte in front;
        // reading one would shift everything after it.
        if (declared.kind == BinaryType::Primitive) {
            SlotRef(node, slot) = ReadPrimitive(declared.primitive);
            return 1;
        }
        for (;;) {
            const auto type = static_cast<RecordType>(in_.U8());
            switch (type) {
                // A library record may precede the slot's value. It fills nothing, so the loop
                // goes on to the next record.
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return 1;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) in_.Fail("null run outside an array");
                    // Widened to 64 bits to hold either count form; a negative 32-bit count stays
                    // negative and is refused. Refusing 0 also guarantees that the caller's loop
                    // advances.
                    const std::int64_t n =
                        type == RecordType::ObjectNullMultiple256 ? in_.U8() : std::int64_t{in_.I32()};
                    if (n <= 0) in_.Fail("empty null run");
                    return static_cast<std::uint32_t>(n);
                }
                case RecordType::MemberPrimitiveTyped: {
                    Value v = ReadPrimitive(ReadPrimitiveType());
                    // The boxed value is complete, so its type can be checked now; references must
                    // wait until their target is known.
                    if (!declared.Accepts(v)) in_.Fail("boxed primitive where the declaration allows none");
                    SlotRef(node, slot) = std::move(v);
                    return 1;
                }
                case RecordType::MemberReference:
                    // The target may not have been read yet, so only the link is stored and the
                    // slot stays null until Resolve.
                    edges_.push_back(Edge{node, slot, in_.I32()});
                    return 1;
                default:
                    if (!IsObjectRecord(type))
                        in_.Fail("unexpected record type " + std::to_string(static_cast<int>(type)) +
                                 " as a member or element");
                    // An inline record becomes a node of its own and is linked by an edge like a
                    // reference, so Resolve applies the same type, cycle and depth checks to both.
                    const std::int32_t id = ReadObject(type, true, depth + 1);
                    edges_.push_back(Edge{node, slot, id});
                    return 1;
            }
        }
    }

    // Patches the references of a node (and first of everything it reaches)
    // and returns its height. Memoised, so each node is visited once.
    std::uint32_t Resolve(std::uint32_t index, std::uint32_t depth) {
        // The reference survives the recursion because no nodes are added once the stream has been
        // read.
        Node& n = nodes_[index];
        if (n.height != 0) return n.height;
        if (n.visiting) Fail("reference cycle");
        if (depth > MaxDepth()) Fail("graph nested deeper than the limit");
        n.visiting = true;
        std::uint32_t height = 1;
        for (std::uint32_t i = n.edgeBegin; i < n.edgeEnd; ++i) {
            const Edge& e = edges_[i];
            const std::uint32_t* target = Find(e.id);
            if (!target) Fail("reference to object id " + std::to_string(e.id) + ", which has no record");
            // The target is resolved first, so its value is complete when it goes into the slot. A
            // string has height 1, an instance holding it 2, and an array holding that instance 3.
            height = std::max(height, Resolve(*target, depth + 1) + 1);
            Value& slot = SlotRef(index, e.slot);
            slot = nodes_[*target].value;
            if (!SlotType(index, e.slot).Accepts(slot))
                Fail("object id " + std::to_string(e.id) + " does not fit the declaration of the slot that refers to it");
        }
        // The depth test above misses paths through nodes already resolved. With a limit of 3 and
        // a finished chain of height 3, a new node pointing at it recurses only to depth 2 but
        // gets height 4 and fails here.
        if (height > MaxDepth()) Fail("graph nested deeper than the limit");
        n.visiting = false;
        n.height = height;
        return height;
    }

    ByteReader in_;
    // Held by reference, so the limits must outlive the parser; in Read they last for the whole
    // call.
    const Limits& limits_;
    std::vector<Node> nodes_;
    std::vector<std::pair<std::int32_t, std::uint32_t>> ids_;  // object id -> node; sorted after the stream
    std::vector<Edge> edges_;
    // Object id of a record that carried class metadata -> the instance it made.
    std::unordered_map<std::int32_t, const ClassInstance*> layouts_;
    // Library id to name, filled as the records arrive, so a lookup sees only libraries declared
    // earlier in the stream.
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::uint64_t totalSlots_ = 0;
};

}  // namespace

// The parser lives only for this call, and a failure discards the partly built graph with it. An
// offset of SIZE_MAX marks errors found after the stream was read, which get no position in the
// message.
Result<Value> Read(std::span<const std::byte> data, const Limits& limits) {
    try {
        Parser parser(data, limits);
        return Result<Value>::Ok(parser.Run());
    } catch (const ParseError& e) {
        if (e.offset == SIZE_MAX) return Result<Value>::Fail(e.message);
        return Result<Value>::Fail("offset " + std::to_string(e.offset) + ": " + e.message);
    } catch (const std::bad_alloc&) {
        return Result<Value>::Fail("out of memory");
    }
}

}  // namespace engine::nrbf
