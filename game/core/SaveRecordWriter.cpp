/*
 * Turns a save record into the formatter's byte stream in a single forward pass. Write sizes the
 * buffer and hands it to a Writer, whose Run emits the root's members first: strings and nested
 * records in place, but only references for lists, arrays and the gallery. The referenced records
 * follow, then what those refer to in turn. Class metadata comes as ready blocks from
 * SaveRecordLayout, and Run supplies the values between them. One counter numbers all objects, so
 * the order of calls that take a number is part of the output: swapping two of them changes the
 * file.
 */
#include "game/core/SaveRecordWriter.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/RecordType.h"
#include "game/core/SaveRecordLayout.h"

namespace game {
namespace {

using engine::nrbf::RecordType;
using Bytes = SaveRecordLayout::Bytes;

// The record stream's values, appended to a buffer sized ahead.
class Sink : public engine::nrbf::ByteWriter {
public:
    explicit Sink(std::vector<std::byte>& out) : ByteWriter(out), out_(out) {}

    void Record(RecordType t) { U8(static_cast<std::uint8_t>(t)); }
    void Block(const SaveRecordLayout::Bytes& b) { out_.insert(out_.end(), b.begin(), b.end()); }
    // A vector<bool> has no byte array to copy from, so the flags are widened one by one: true,
    // false, true becomes 01 00 01. The old size is taken before the resize because it is where
    // the new bytes start.
    void Flags(const std::vector<bool>& v) {
        const std::size_t at = out_.size();
        out_.resize(at + v.size());
        for (std::size_t i = 0; i < v.size(); ++i) out_[at + i] = static_cast<std::byte>(v[i] ? 1 : 0);
    }

private:
    std::vector<std::byte>& out_;
};

// The gallery as a dictionary holds it: each name once, at its first place,
// with its last value (what assigning through the indexer leaves).
std::vector<std::pair<std::string_view, bool>> UniqueEntries(const std::vector<std::pair<std::string, bool>>& pairs) {
    // The views borrow their text from `pairs`, so the result must not outlive that vector or a
    // change to it.
    std::vector<std::pair<std::string_view, bool>> unique;
    unique.reserve(pairs.size());
    for (const auto& entry : pairs) {
        auto it = std::find_if(unique.begin(), unique.end(), [&](const auto& e) { return e.first == entry.first; });
        // A repeated name changes the value but not the place: (A, false), (B, true), (A, true)
        // gives (A, true), (B, true).
        if (it != unique.end()) it->second = entry.second;
        else unique.emplace_back(entry.first, entry.second);
    }
    return unique;
}

// The smallest prime at least `n` (and at least 3): the bucket count the
// runtime's dictionary gives that many entries.
std::int32_t PrimeAtLeast(std::size_t n) {
    // Tries each candidate by division up to its square root. For 1 entry the search starts at 3
    // and returns 3; for 8 it rejects 8, 9 and 10 and returns 11.
    for (std::size_t c = std::max<std::size_t>(n, 3);; ++c) {
        bool prime = true;
        for (std::size_t d = 2; d * d <= c && prime; ++d) prime = c % d != 0;
        if (prime) return static_cast<std::int32_t>(c);
    }
}

// The 5 is the most a length prefix takes in this format, which stores seven bits of a 32-bit
// length per byte.
std::size_t TextBytes(const std::string& s) { return s.size() + 5; }

// An upper bound of the file's size, so the buffer grows once.
std::size_t SizeBound(const GameDataBinary& r) {
    // Flags take one byte each, ints and floats four; the 4096 is for the metadata and the
    // fixed-size parts. A bound that came out too low would cost a reallocation, not correctness,
    // since the vector still grows on demand.
    std::size_t n = 4096 + r.steps.size() + r.audioActives.size() + r.eventTriggers.size() +
                    4 * (r.statueCurrentPattern.size() + r.rotateHeadsCurrentPattern.size()) +
                    r.riddleStates.candleOn.size() + 4 * r.riddleStates.placedItemsId.size();
    for (const std::string* s : {&r.CurrentSceneName, &r.riddleStates.currentOrder, &r.riddleStates.currentEventsOrder,
                                 &r.elevator.nextSceneName, &r.elevator.elevatorCurrentScene})
        n += TextBytes(*s);
    for (const auto* list : {&r.InventoryItemIds, &r.InventoryDocumentIds})
        for (const std::string& s : *list) n += 5 + TextBytes(s);
    // Besides its text, a pair after the first takes 15 bytes: a type byte and two ids (9), the
    // name's type byte and id (5) and the flag (1). The 16 covers that.
    for (const auto& entry : r.characterToUnlockedForGalleryMap) n += 16 + TextBytes(entry.first);
    return n;
}

// The formatter numbers objects in the order it meets them: the root, then
// the library, then every string, array, list and nested record as written
// or referenced. Nested records written in place (value types) take the
// negative of their number.
class Writer {
public:
    // Keeps references to both arguments, so the record must stay alive and unchanged until Run
    // returns.
    Writer(const GameDataBinary& record, std::vector<std::byte>& out) : r_(record), out_(out) {}

    void Run() {
        const SaveRecordLayout::Blocks& b = SaveRecordLayout::blocks();
        // The root gets number 1 and the library 2, because nothing has taken a number before
        // them.
        const std::int32_t root = Next();
        out_.Record(RecordType::SerializedStreamHeader);
        out_.I32(root);
        out_.I32(-1);
        out_.I32(1);
        out_.I32(0);
        out_.Record(RecordType::BinaryLibrary);
        out_.I32(Next());
        out_.Block(b.library);

        out_.Record(RecordType::ClassWithMembersAndTypes);
        out_.I32(root);
        out_.Block(b.root);
        // Values carry no names in the stream; a reader matches them to the member list in the
        // metadata block by position. Order and width here must therefore agree with b.root, and
        // likewise after each Nested call with that call's block.
        String(r_.CurrentSceneName);
        out_.I32(r_.RespawnPoint);
        out_.I32(r_.loadOutIndex);
        out_.I32(r_.dirozLoadOutIndex);
        out_.U8(r_.FaceRight);
        // Each call takes the number now for a record written further down. The scene name was 3,
        // so the items list is 4, the documents list 5, and so on to the heads at 10.
        const std::int32_t items = Reference();
        const std::int32_t documents = Reference();
        const std::int32_t steps = Reference();
        const std::int32_t audio = Reference();
        const std::int32_t events = Reference();
        const std::int32_t statues = Reference();
        const std::int32_t heads = Reference();

        const RitualRiddleStates& rs = r_.riddleStates;
        // Takes number 11 and writes it as -11; the order string inside it is then 12 and the
        // candles 13.
        Nested(b.riddle);
        String(rs.currentOrder);
        const std::int32_t candles = Reference();
        out_.U8(rs.firstTurnOnCandles);
        out_.U8(rs.cigaretteAndGlassPlaced);
        out_.U8(rs.candlesOff);
        const std::int32_t placed = Reference();
        String(rs.currentEventsOrder);
        Nested(b.gun);
        out_.I32(r_.zedidGun.numberOfBullets);
        out_.I32(r_.zedidGun.numberOfMagazines);
        Nested(b.elevator);
        out_.U8(r_.elevator.hasElevatorLoadLevel);
        out_.U8(r_.elevator.isGoingUp);
        String(r_.elevator.nextSceneName);
        String(r_.elevator.elevatorCurrentScene);
        Nested(b.pendulum);
        out_.I32(r_.pendulumStage.trapCounter);
        out_.U8(r_.pendulumStage.isRightFace);
        // The float's bits are copied as they are, so no rounding or conversion can change the
        // value.
        out_.U32(std::bit_cast<std::uint32_t>(r_.pendulumStage.rightX));
        out_.U32(std::bit_cast<std::uint32_t>(r_.pendulumStage.leftX));
        const std::int32_t gallery = Reference();

        // The referenced records, in the order first met.
        const std::int32_t itemArray = List(items, r_.InventoryItemIds.size(), RecordType::SystemClassWithMembersAndTypes);
        // Passes the id of the items list, whose record just above holds the list class's
        // metadata. The items list must be written first for that id to refer to something already
        // described.
        const std::int32_t documentArray = List(documents, r_.InventoryDocumentIds.size(), RecordType::ClassWithId, items);
        Flags(steps, r_.steps);
        Flags(audio, r_.audioActives);
        Flags(events, r_.eventTriggers);
        Ints(statues, r_.statueCurrentPattern);
        Floats(heads, r_.rotateHeadsCurrentPattern);
        Flags(candles, rs.candleOn);
        Ints(placed, rs.placedItemsId);
        // Built once because the count, the bucket count and the pair array must all agree on the
        // number of entries after duplicates are merged.
        const auto entries = UniqueEntries(r_.characterToUnlockedForGalleryMap);
        out_.Record(RecordType::SystemClassWithMembersAndTypes);
        out_.I32(gallery);
        // An empty gallery uses a different block because no reference to a pair array follows,
        // and its bucket count is 0 rather than the 3 that PrimeAtLeast would give.
        out_.Block(entries.empty() ? b.emptyDictionary : b.dictionary);
        out_.I32(static_cast<std::int32_t>(entries.size()));
        const std::int32_t comparer = Reference();
        out_.I32(entries.empty() ? 0 : PrimeAtLeast(entries.size()));
        const std::int32_t pairs = entries.empty() ? 0 : Reference();

        // The strings take their numbers as they are written, so this has to come after the
        // references to the comparer (24) and the pairs (25). With a non-empty gallery the first
        // item is then 26.
        Strings(itemArray, r_.InventoryItemIds);
        Strings(documentArray, r_.InventoryDocumentIds);
        out_.Record(RecordType::SystemClassWithMembersAndTypes);
        out_.I32(comparer);
        out_.Block(b.comparer);
        // Numbers start at 1, so 0 can stand for "no pair array".
        if (pairs) Pairs(pairs, entries);
        out_.Record(RecordType::MessageEnd);
    }

private:
    std::int32_t Next() { return ++lastId_; }

    // A member that refers to a record written later.
    std::int32_t Reference() {
        const std::int32_t id = Next();
        out_.Record(RecordType::MemberReference);
        out_.I32(id);
        return id;
    }

    // A string written where it is met.
    void String(const std::string& s) {
        out_.Record(RecordType::BinaryObjectString);
        out_.I32(Next());
        out_.LengthPrefixed(s);
    }

    // A nested record written in place.
    void Nested(const Bytes& metadata) {
        out_.Record(RecordType::ClassWithMembersAndTypes);
        out_.I32(-Next());
        out_.Block(metadata);
    }

    // A List<string>: the first carries the list class's metadata, the
    // second refers to it. Returns the id of its backing array.
    std::int32_t List(std::int32_t id, std::size_t size, RecordType record, std::int32_t metadataOf = 0) {
        out_.Record(record);
        out_.I32(id);
        if (record == RecordType::ClassWithId) out_.I32(metadataOf);
        else out_.Block(SaveRecordLayout::blocks().list);
        // The backing array gets its number while its list is written, but the array itself comes
        // after the dictionary. The two lists are written back to back, so their arrays are 22 and
        // 23.
        const std::int32_t array = Reference();
        out_.I32(static_cast<std::int32_t>(size));  // _size
        out_.I32(static_cast<std::int32_t>(size));  // _version: a list filled by adding each item
        return array;
    }

    // Writes only the head of the array; the caller must follow it with exactly `length` elements.
    // The type code is 1 for flags, 8 for ints and 11 for floats.
    void PrimitiveArray(std::int32_t id, std::size_t length, std::uint8_t primitive) {
        out_.Record(RecordType::ArraySinglePrimitive);
        out_.I32(id);
        out_.I32(static_cast<std::int32_t>(length));
        out_.U8(primitive);
    }
    void Flags(std::int32_t id, const std::vector<bool>& v) {
        PrimitiveArray(id, v.size(), 1);
        out_.Flags(v);
    }
    void Ints(std::int32_t id, const std::vector<int>& v) {
        PrimitiveArray(id, v.size(), 8);
        for (int x : v) out_.I32(x);
    }
    void Floats(std::int32_t id, const std::vector<float>& v) {
        PrimitiveArray(id, v.size(), 11);
        for (float x : v) out_.U32(std::bit_cast<std::uint32_t>(x));
    }

    // Each element is a full string record with its own number, even when two items have the same
    // text.
    void Strings(std::int32_t id, const std::vector<std::string>& items) {
        out_.Record(RecordType::ArraySingleString);
        out_.I32(id);
        out_.I32(static_cast<std::int32_t>(items.size()));
        for (const std::string& s : items) String(s);
    }

    void Pairs(std::int32_t id, const std::vector<std::pair<std::string_view, bool>>& entries) {
        const SaveRecordLayout::Blocks& b = SaveRecordLayout::blocks();
        out_.Record(RecordType::BinaryArray);
        out_.I32(id);
        out_.U8(0);  // a single-dimension array
        out_.I32(1);  // of rank 1
        out_.I32(static_cast<std::int32_t>(entries.size()));
        out_.U8(3);  // of a core-library class
        out_.Block(b.pairClass);
        std::int32_t first = 0;
        for (const auto& [name, shown] : entries) {
            // The pair takes its number before its name does. With empty inventories and two
            // entries, the pairs are -26 and -28 and their names 27 and 29.
            const std::int32_t pair = -Next();
            // Only the first pair carries the class metadata; later ones name its id instead. Pair
            // ids are negative, so `first` cannot be 0 again once it is set.
            if (!first) {
                first = pair;
                out_.Record(RecordType::SystemClassWithMembersAndTypes);
                out_.I32(pair);
                out_.Block(b.pair);
            } else {
                out_.Record(RecordType::ClassWithId);
                out_.I32(pair);
                out_.I32(first);
            }
            out_.Record(RecordType::BinaryObjectString);
            out_.I32(Next());
            out_.LengthPrefixed(name);
            out_.U8(shown);
        }
    }

    const GameDataBinary& r_;
    Sink out_;
    // The last number handed out. Next raises it before returning it, so numbering starts at 1.
    std::int32_t lastId_ = 0;
};

}  // namespace

void SaveRecordWriter::Write(const GameDataBinary& record, std::vector<std::byte>& out) {
    out.clear();
    out.reserve(SizeBound(record));
    // A new Writer for each file makes the numbering start over.
    Writer(record, out).Run();
}

}  // namespace game
