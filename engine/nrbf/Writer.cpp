/*
 * Turns a value graph into one byte stream: header, root record, the records reached by reference,
 * end mark. Write owns the buffer and turns thrown errors into a failed result, while Encoder
 * holds the state of one stream. Control runs from Run through WriteRecord to WriteInstance or
 * WriteArray and on to WriteSlot, which writes a value in place or writes a reference and queues
 * the node. Run drains that queue, so a long chain of references costs queue entries and not
 * stack.
 */
#include "engine/nrbf/Writer.h"

#include <deque>
#include <new>
#include <string>
#include <unordered_map>

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/RecordType.h"
#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

namespace {

// Deepest nesting of inline (value type) instances the writer follows; a
// deeper model is refused instead of exhausting the stack.
constexpr int kMaxInlineDepth = 256;

// Unwinds from any depth of the encoder to Write, which drops the half-written bytes and keeps the
// message.
struct WriteError {
    std::string message;
};

// Decides whether one instance can reuse the metadata written for the other. A reusing record
// carries no names or types, so members must match in order too. `valueType` is not compared,
// since the metadata does not record it.
bool SameLayout(const ClassInstance& a, const ClassInstance& b) {
    if (a.className != b.className || a.library != b.library || a.members.size() != b.members.size()) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i)
        if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type)) return false;
    return true;
}

// Keeps raw node addresses in ids_ and layouts_, so the root value must stay alive until Run
// returns. Ids and layouts build up over the run, so each stream needs an encoder of its own.
class Encoder {
public:
    explicit Encoder(std::vector<std::byte>& out) : out_(out) {}

    void Run(const Value& root) {
        if (root.kind() != Value::Kind::String && root.kind() != Value::Kind::Instance &&
            root.kind() != Value::Kind::Array)
            throw WriteError{"the root must be an instance, an array or a string"};
        // The root takes number 1 before any library does, because the header names it ahead of
        // its record.
        const std::int32_t rootId = NewId(root);
        out_.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        out_.I32(rootId);
        out_.I32(-1);  // header id, as the runtime writes it
        out_.I32(1);   // major version
        out_.I32(0);   // minor version
        WriteRecord(root, rootId, 0);
        while (!pending_.empty()) {
            // Taken out of the queue before writing, because WriteRecord may append to it. Depth
            // restarts at 0, so the nesting limit counts inline levels within one record.
            const Value v = std::move(pending_.front());
            pending_.pop_front();
            WriteRecord(v, ids_.at(v.identity()), 0);
        }
        out_.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    }

private:
    std::int32_t NewId(const Value& v) {
        const std::int32_t id = ++lastId_;
        ids_.emplace(v.identity(), id);
        return id;
    }

    // The id of a string, array or referenced instance met at a slot, and
    // whether it is met for the first time. Numbered as the runtime numbers
    // them, so a rewrite of its files is byte-identical: every lookup takes
    // the next number, known nodes included, unless it is the very node looked
    // up last.
    std::int32_t Lookup(const Value& v, bool& isNew) {
        isNew = false;
        // With lastId_ at 1, looking up A, B, A, C gives 2, 3, 2, 5: the second A uses up 4.
        // Looking up A, A, B gives 2, 2, 3, as the repeat returns here before the counter moves.
        if (v.identity() == lastLookup_) return lastLookupId_;
        const std::int32_t counter = ++lastId_;
        // An existing entry is left alone by emplace, so a known node keeps its first id and the
        // number just drawn stays unused.
        auto [it, added] = ids_.emplace(v.identity(), counter);
        isNew = added;
        lastLookup_ = v.identity();
        lastLookupId_ = it->second;
        return it->second;
    }

    void Record(RecordType t) { out_.U8(static_cast<std::uint8_t>(t)); }

    // Puts the library record into the stream at the current position, so it has to run before the
    // first byte of the record that cites the library. Library ids come from the same counter as
    // object ids.
    void EnsureLibrary(const std::string& name) {
        if (name.empty() || libraries_.count(name)) return;
        const std::int32_t id = ++lastId_;
        libraries_.emplace(name, id);
        Record(RecordType::BinaryLibrary);
        out_.I32(id);
        out_.LengthPrefixed(name);
    }

    void WriteRecord(const Value& v, std::int32_t id, int depth) {
        if (const std::string* s = v.AsString()) {
            Record(RecordType::BinaryObjectString);
            out_.I32(id);
            out_.LengthPrefixed(*s);
        } else if (const ClassInstance* inst = v.AsInstance()) {
            WriteInstance(*inst, id, depth);
        } else {
            WriteArray(*v.AsArray(), id, depth);
        }
    }

    void WriteTypeCode(const TypeInfo& t) { out_.U8(static_cast<std::uint8_t>(t.kind)); }

    // Kinds that fall to the default, such as String and Object, add no bytes because their type
    // code is enough.
    void WriteTypeExtra(const TypeInfo& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out_.U8(static_cast<std::uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: out_.LengthPrefixed(t.className); break;
            case BinaryType::Class: {
                auto library = libraries_.find(t.library);
                // EnsureLibrary skips an empty name, so a class type without a library ends up
                // here.
                if (library == libraries_.end()) throw WriteError{"class type " + t.className + " names no library"};
                out_.LengthPrefixed(t.className);
                out_.I32(library->second);
                break;
            }
            default: break;
        }
    }

    void WriteInstance(const ClassInstance& inst, std::int32_t id, int depth) {
        EnsureLibrary(inst.library);
        for (const Member& m : inst.members)
            if (m.type.kind == BinaryType::Class) EnsureLibrary(m.type.library);
        const std::int32_t* metadataId = nullptr;
        // At most one entry matches, since a layout is stored only when none did. The pointer
        // leads into layouts_, so it has to be used before the member loop, where nested instances
        // may append.
        for (const auto& [sample, sampleId] : layouts_)
            if (SameLayout(*sample, inst)) metadataId = &sampleId;
        if (metadataId) {
            Record(RecordType::ClassWithId);
            out_.I32(id);
            out_.I32(*metadataId);
        } else {
            // Stored before the members are written, so a nested instance with the same layout can
            // already cite this id. For an inline instance the id is negative and is cited as
            // such.
            layouts_.emplace_back(&inst, id);
            Record(inst.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                        : RecordType::ClassWithMembersAndTypes);
            out_.I32(id);
            out_.LengthPrefixed(inst.className);
            out_.I32(static_cast<std::int32_t>(inst.members.size()));
            // Three passes, because the record holds all names, then all type codes, then all
            // extras, not one group per member.
            for (const Member& m : inst.members) out_.LengthPrefixed(m.name);
            for (const Member& m : inst.members) WriteTypeCode(m.type);
            for (const Member& m : inst.members) WriteTypeExtra(m.type);
            if (!inst.IsSystemClass()) out_.I32(libraries_.at(inst.library));
        }
        for (const Member& m : inst.members) {
            if (!m.type.Accepts(m.value))
                throw WriteError{"member " + inst.className + "." + m.name + " holds a value its declaration does not accept"};
            WriteSlot(m.type, m.value, depth);
        }
    }

    void WriteArray(const Array& arr, std::int32_t id, int depth) {
        const TypeInfo& e = arr.element;
        const auto length = static_cast<std::int32_t>(arr.items.size());
        // Writes only the array's header; the items follow below in a form that depends on the
        // element kind.
        switch (e.kind) {
            case BinaryType::Primitive:
                Record(RecordType::ArraySinglePrimitive);
                out_.I32(id);
                out_.I32(length);
                out_.U8(static_cast<std::uint8_t>(e.primitive));
                break;
            case BinaryType::String:
                Record(RecordType::ArraySingleString);
                out_.I32(id);
                out_.I32(length);
                break;
            case BinaryType::Object:
                Record(RecordType::ArraySingleObject);
                out_.I32(id);
                out_.I32(length);
                break;
            default: {
                if (e.kind == BinaryType::Class) EnsureLibrary(e.library);
                const bool jagged = e.kind == BinaryType::ObjectArray || e.kind == BinaryType::StringArray ||
                                    e.kind == BinaryType::PrimitiveArray;
                Record(RecordType::BinaryArray);
                out_.I32(id);
                out_.U8(static_cast<std::uint8_t>(jagged ? BinaryArrayType::Jagged : BinaryArrayType::Single));
                out_.I32(1);  // rank
                out_.I32(length);
                WriteTypeCode(e);
                WriteTypeExtra(e);
                break;
            }
        }
        if (e.kind == BinaryType::Primitive) {
            WritePrimitiveItems(arr);
            return;
        }
        // No increment here: a null run advances i by its whole length. For a, null, null, null, b
        // the run starts at 1 with length 3, one record covers it, and i continues at 4.
        for (std::size_t i = 0; i < arr.items.size();) {
            const Value& item = arr.items[i];
            if (!e.Accepts(item)) throw WriteError{"array item " + std::to_string(i) + " does not fit the element type"};
            if (item.IsNull()) {
                std::size_t run = 1;
                while (i + run < arr.items.size() && arr.items[i + run].IsNull()) ++run;
                WriteNullRun(run);
                i += run;
                continue;
            }
            WriteSlot(e, item, depth);
            ++i;
        }
    }

    // The raw items of a primitive array, each checked to be of its type.
    void WritePrimitiveItems(const Array& arr) {
        const PrimitiveType p = arr.element.primitive;
        for (std::size_t i = 0; i < arr.items.size(); ++i) {
            const Value& item = arr.items[i];
            // A null item has no primitive type, so it compares unequal and is refused as well.
            if (item.primitiveType() != p)
                throw WriteError{"array item " + std::to_string(i) + " does not fit the element type"};
            // The direct cases write the same bytes as WritePrimitive and only spare its second
            // look at the type.
            switch (p) {
                case PrimitiveType::Boolean: out_.U8(static_cast<std::uint8_t>(item.bits())); break;
                case PrimitiveType::Int32:
                case PrimitiveType::Single: out_.U32(static_cast<std::uint32_t>(item.bits())); break;
                default: WritePrimitive(item); break;
            }
        }
    }

    // Expects a run of at least 1. A count of 255 still fits the one-byte form; 256 needs the
    // 32-bit one.
    void WriteNullRun(std::size_t run) {
        if (run == 1) {
            Record(RecordType::ObjectNull);
        } else if (run < 256) {
            Record(RecordType::ObjectNullMultiple256);
            out_.U8(static_cast<std::uint8_t>(run));
        } else {
            Record(RecordType::ObjectNullMultiple);
            out_.I32(static_cast<std::int32_t>(run));
        }
    }

    // The value must be a primitive, as the type is dereferenced unchecked. No type tag is
    // written, so the reader has to know it from the declaration or from a tag before it.
    void WritePrimitive(const Value& v) {
        switch (*v.primitiveType()) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte: out_.U8(static_cast<std::uint8_t>(v.bits())); break;
            // Takes a varying number of bytes with no length in front: U+0041 takes one, U+00E9
            // two.
            case PrimitiveType::Char: {
                std::string s;
                Utf8::Append(s, static_cast<char32_t>(v.bits()));
                out_.Bytes(s);
                break;
            }
            case PrimitiveType::Decimal: out_.LengthPrefixed(*v.DecimalText()); break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: out_.U16(static_cast<std::uint16_t>(v.bits())); break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: out_.U32(static_cast<std::uint32_t>(v.bits())); break;
            default: out_.U64(v.bits()); break;
        }
    }

    // One member or array item, already checked against its declaration.
    void WriteSlot(const TypeInfo& declared, const Value& v, int depth) {
        if (declared.kind == BinaryType::Primitive) {
            WritePrimitive(v);
            return;
        }
        if (v.IsNull()) {
            Record(RecordType::ObjectNull);
            return;
        }
        // A primitive in a slot not declared primitive needs its type code in front, because the
        // declaration does not tell it.
        if (v.IsPrimitive()) {
            Record(RecordType::MemberPrimitiveTyped);
            out_.U8(static_cast<std::uint8_t>(*v.primitiveType()));
            WritePrimitive(v);
            return;
        }
        const ClassInstance* inst = v.AsInstance();
        if (inst && inst->valueType) {
            // Uses find and not Lookup, so a repeated value type draws no number and leaves the
            // last-lookup memory as it was.
            if (auto known = ids_.find(v.identity()); known != ids_.end()) {
                // A value-type node shared in the model: referenced, so a shared
                // graph cannot grow when written.
                Record(RecordType::MemberReference);
                out_.I32(known->second);
                return;
            }
            // Slots of a record start at depth 0, so 256 inline levels pass and the next one
            // fails.
            if (depth >= kMaxInlineDepth) throw WriteError{"value types nested deeper than the writer follows"};
            // The runtime gives value types the negative of the next number.
            const std::int32_t id = -(++lastId_);
            ids_.emplace(v.identity(), id);
            WriteInstance(*inst, id, depth + 1);
            return;
        }
        bool isNew = false;
        const std::int32_t id = Lookup(v, isNew);
        // A new string goes out in place under its id; a new instance or array leaves only a
        // reference here and is queued for Run.
        if (isNew && v.kind() == Value::Kind::String) {
            WriteRecord(v, id, depth);
            return;
        }
        Record(RecordType::MemberReference);
        out_.I32(id);
        if (isNew) pending_.push_back(v);
    }

    ByteWriter out_;
    // Last number drawn, shared by objects, libraries and inline instances, so changing when one
    // draws shifts the ids after it.
    std::int32_t lastId_ = 0;
    std::unordered_map<const void*, std::int32_t> ids_;  // node identity -> object id
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::vector<std::pair<const ClassInstance*, std::int32_t>> layouts_;  // instances that carried metadata
    std::deque<Value> pending_;
    const void* lastLookup_ = nullptr;
    std::int32_t lastLookupId_ = 0;
};

}  // namespace

// The reserve sits inside the try, so running out of memory there also becomes a failed result.
Result<std::vector<std::byte>> Write(const Value& root) {
    std::vector<std::byte> bytes;
    try {
        bytes.reserve(4096);
        Encoder encoder(bytes);
        encoder.Run(root);
    } catch (const WriteError& e) {
        return Result<std::vector<std::byte>>::Fail(e.message);
    } catch (const std::bad_alloc&) {
        return Result<std::vector<std::byte>>::Fail("out of memory");
    }
    return Result<std::vector<std::byte>>::Ok(std::move(bytes));
}

}  // namespace engine::nrbf
