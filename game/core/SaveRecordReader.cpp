/*
 * Reads a save file straight into a record by expecting one exact layout, and returns false at the
 * first mismatch. Run walks the stream from front to back; the small readers take bytes at a
 * shared position, and Next deals out object ids in the order the writer would. The id of a list
 * or array is drawn where a member refers to it and checked again when its record turns up later,
 * so a Next call moved or left out shifts the ids after it. Values land in the output as they are
 * read, so false can leave it half filled.
 */
#include "game/core/SaveRecordReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/nrbf/RecordType.h"
#include "engine/nrbf/Utf8.h"
#include "game/core/SaveRecordLayout.h"

namespace game {
namespace {

using engine::nrbf::RecordType;
using Bytes = SaveRecordLayout::Bytes;

// The deepest path of the writer's graph: the record, the gallery, its pair
// array, a pair, its name.
constexpr std::uint32_t kDepth = 5;

// The writer's layout followed byte by byte; the first byte that differs
// from what the writer would have put there ends the reading (Layout
// returns false), and the general reader takes the file.
class Layout {
public:
    Layout(std::span<const std::byte> in, const engine::nrbf::Limits& limits, GameDataBinary& out)
        : in_(in), limits_(limits), r_(out) {}

    // The 17 in the check is the member count of the record's own class, the widest in this
    // layout.
    bool Run() {
        // Bounds tighter than this layout needs are the general reader's to apply.
        if (in_.size() > limits_.maxInputBytes || limits_.maxMembers < 17 || limits_.maxStringBytes < 256 ||
            std::min(limits_.maxDepth, engine::nrbf::Limits::kDepthCeiling) < kDepth)
            return false;
        const SaveRecordLayout::Blocks& b = SaveRecordLayout::blocks();
        // The root's id, 1, is drawn before its record appears because the stream header already
        // names it. The header's other values are its own id, -1, and the format version, 1 and 0.
        const std::int32_t root = Next();
        if (!Record(RecordType::SerializedStreamHeader) || !Is(root) || !Is(-1) || !Is(1) || !Is(0)) return false;
        if (!Record(RecordType::BinaryLibrary) || !Is(Next()) || !Block(b.library)) return false;

        if (!Record(RecordType::ClassWithMembersAndTypes) || !Is(root) || !Block(b.root)) return false;
        // Class only counts the record against the limits. The scene name is a string record with
        // an id of its own, here 3.
        if (!Class(17) || !String(r_.CurrentSceneName)) return false;
        if (!I32(r_.RespawnPoint) || !I32(r_.loadOutIndex) || !I32(r_.dirozLoadOutIndex) || !Flag(r_.FaceRight))
            return false;
        // The declarators run left to right, so these are ids 4 to 10, in member order. Their
        // records come after the whole root record.
        const std::int32_t items = Next(), documents = Next(), steps = Next(), audio = Next(), events = Next(),
                           statues = Next(), heads = Next();
        for (std::int32_t id : {items, documents, steps, audio, events, statues, heads})
            if (!Reference(id)) return false;

        RitualRiddleStates& rs = r_.riddleStates;
        if (!Nested(b.riddle, 7) || !String(rs.currentOrder)) return false;
        // Drawn here, between the two strings, because ids follow member order: the riddle states
        // are -11, currentOrder is 12, candleOn 13, placedItemsId 14 and currentEventsOrder 15.
        const std::int32_t candles = Next();
        if (!Reference(candles) || !Flag(rs.firstTurnOnCandles) || !Flag(rs.cigaretteAndGlassPlaced) ||
            !Flag(rs.candlesOff))
            return false;
        const std::int32_t placed = Next();
        if (!Reference(placed) || !String(rs.currentEventsOrder)) return false;
        if (!Nested(b.gun, 2) || !I32(r_.zedidGun.numberOfBullets) || !I32(r_.zedidGun.numberOfMagazines)) return false;
        if (!Nested(b.elevator, 4) || !Flag(r_.elevator.hasElevatorLoadLevel) || !Flag(r_.elevator.isGoingUp) ||
            !String(r_.elevator.nextSceneName) || !String(r_.elevator.elevatorCurrentScene))
            return false;
        if (!Nested(b.pendulum, 4) || !I32(r_.pendulumStage.trapCounter) || !Flag(r_.pendulumStage.isRightFace) ||
            !Float(r_.pendulumStage.rightX) || !Float(r_.pendulumStage.leftX))
            return false;
        const std::int32_t gallery = Next();
        if (!Reference(gallery)) return false;

        std::int32_t itemArray = 0, documentArray = 0, itemCount = 0, documentCount = 0;
        // The first list brings its class metadata along; the second only names the first one's id
        // for it. The 0 stands in an argument that is not read for the first form.
        if (!List(items, RecordType::SystemClassWithMembersAndTypes, 0, itemArray, itemCount) ||
            !List(documents, RecordType::ClassWithId, items, documentArray, documentCount))
            return false;
        // The arrays follow in the order their ids were drawn, so the two of the riddle states
        // come last.
        if (!Flags(steps, r_.steps) || !Flags(audio, r_.audioActives) || !Flags(events, r_.eventTriggers) ||
            !Ints(statues, r_.statueCurrentPattern) || !Floats(heads, r_.rotateHeadsCurrentPattern) ||
            !Flags(candles, rs.candleOn) || !Ints(placed, rs.placedItemsId))
            return false;

        // The gallery: a dictionary that never held an entry has no pair array.
        if (!Record(RecordType::SystemClassWithMembersAndTypes) || !Is(gallery)) return false;
        // Block moves the position only on a match, so a failed first try leaves the second at the
        // same bytes.
        const bool withEntries = Block(b.dictionary);
        if (!withEntries && !Block(b.emptyDictionary)) return false;
        std::int32_t version = 0, hashSize = 0;
        if (!Class(withEntries ? 4 : 3) || !I32(version)) return false;
        const std::int32_t comparer = Next();
        if (!Reference(comparer) || !I32(hashSize)) return false;
        // As the general reader has it: with no buckets there are no entries;
        // with buckets there must be a pair array.
        if (withEntries ? hashSize <= 0 : hashSize != 0) return false;
        // 0 means no pair array; ids start at 1, so it cannot be mistaken for one.
        const std::int32_t pairs = withEntries ? Next() : 0;
        if (pairs && !Reference(pairs)) return false;

        // The lists gave the ids and lengths of these arrays earlier. Each string in them draws an
        // id, so from here on the ids depend on how many entries there are.
        if (!Strings(itemArray, itemCount, r_.InventoryItemIds) ||
            !Strings(documentArray, documentCount, r_.InventoryDocumentIds))
            return false;
        if (!Record(RecordType::SystemClassWithMembersAndTypes) || !Is(comparer) || !Block(b.comparer) || !Class(0))
            return false;
        // Without a pair array nothing else would empty the gallery, and entries already in the
        // output would stay.
        r_.characterToUnlockedForGalleryMap.clear();
        if (pairs && !Pairs(pairs)) return false;
        // Bytes after the end of the stream are not read, as the general reader does.
        return Record(RecordType::MessageEnd);
    }

private:
    // Call it exactly once for each object, in stream order. The first id is 1.
    std::int32_t Next() { return ++lastId_; }
    // Each reader checks what is left before it moves at_, so the subtraction cannot wrap.
    std::size_t Left() const { return in_.size() - at_; }

    bool U8(std::uint8_t& v) {
        if (Left() < 1) return false;
        v = static_cast<std::uint8_t>(in_[at_++]);
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (Left() < 4) return false;
        v = 0;
        // Built from the lowest byte up, whatever the machine's own byte order: 01 02 00 00 gives
        // 1 + 2 * 256 = 513.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
        at_ += 4;
        return true;
    }
    bool I32(int& v) {
        std::uint32_t u;
        if (!U32(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool Float(float& v) {
        std::uint32_t u;
        if (!U32(u)) return false;
        v = std::bit_cast<float>(u);
        return true;
    }
    // Any byte but 0 is true, as the general reader reads it.
    bool Flag(bool& v) {
        std::uint8_t u;
        if (!U8(u)) return false;
        v = u != 0;
        return true;
    }
    bool Is(std::int32_t expected) {
        int v;
        return I32(v) && v == expected;
    }
    bool Record(RecordType t) {
        std::uint8_t v;
        return U8(v) && v == static_cast<std::uint8_t>(t);
    }
    bool Block(const Bytes& b) {
        // The length is compared first, so that memcmp does not run past the end of the input.
        if (Left() < b.size() || std::memcmp(in_.data() + at_, b.data(), b.size()) != 0) return false;
        at_ += b.size();
        return true;
    }

    // The general reader's bounds on objects and slots, counted as it counts
    // them: every record with an id is an object, every member and array
    // item a slot.
    bool Object() { return ++objects_ <= limits_.maxObjects; }
    bool Slots(std::uint64_t n) {
        // The sum has 64 bits, so adding 32-bit counts does not wrap round below the limit.
        slots_ += n;
        return slots_ <= limits_.maxTotalSlots;
    }
    // One object and a slot for each member. A string counts as an object only, because the member
    // or array item that holds it has already been counted as a slot.
    bool Class(std::uint32_t members) { return Object() && Slots(members); }

    // A string record in place: its id, then its text, made valid UTF-8 as
    // the general reader makes it.
    bool String(std::string& out) {
        std::uint32_t n = 0;
        // A null or a reference in place of the text has another record type and ends the fast
        // reading. The length is checked against the bytes left before a view is made over them.
        if (!Record(RecordType::BinaryObjectString) || !Is(Next()) || !Object() || !Length(n) || Left() < n)
            return false;
        const std::string_view text(reinterpret_cast<const char*>(in_.data() + at_), n);
        at_ += n;
        engine::nrbf::Utf8::SanitizeInto(text, out);
        return true;
    }
    // A string's byte length in the 7-bit variable encoding (at most 5 bytes).
    bool Length(std::uint32_t& n) {
        n = 0;
        for (int i = 0; i < 5; ++i) {
            std::uint8_t b;
            // Four bytes carry 28 bits, so the fifth may add just 3 more. The mask refuses higher
            // bits, and with them a sign that yet another byte follows.
            if (!U8(b) || (i == 4 && (b & 0xF8) != 0)) return false;
            // Seven bits a byte, lowest first: AC 02 gives 44 + (2 << 7) = 300.
            n |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) return n <= limits_.maxStringBytes;
        }
        return false;
    }

    // Checks only that the member points at the expected id; the record itself is read when the
    // stream reaches it.
    bool Reference(std::int32_t id) { return Record(RecordType::MemberReference) && Is(id); }
    bool Nested(const Bytes& metadata, std::uint32_t members) {
        // A nested value type stands in place under a negative id, but uses up a number of the
        // same count: after -11 the next object is 12.
        return Record(RecordType::ClassWithMembersAndTypes) && Is(-Next()) && Block(metadata) && Class(members);
    }

    // A List<string> as the writer writes it: the backing array exactly as
    // long as the list.
    bool List(std::int32_t id, RecordType record, std::int32_t metadataOf, std::int32_t& array, std::int32_t& size) {
        if (!Record(record) || !Is(id)) return false;
        // ClassWithId carries the id of the class record whose metadata it shares, where the other
        // form has the metadata itself.
        if (record == RecordType::ClassWithId ? !Is(metadataOf) : !Block(SaveRecordLayout::blocks().list)) return false;
        int version;
        array = Next();
        // The size is kept for Strings to compare with the array's length; the version is read
        // only to get past it.
        return Class(3) && Reference(array) && I32(size) && size >= 0 && I32(version);
    }

    // The codes passed in as `primitive` are the format's own: 1 for Boolean, 8 for Int32 and 11
    // for Single.
    bool ArrayHead(std::int32_t id, std::uint8_t primitive, std::uint32_t& length, std::size_t itemBytes) {
        std::uint8_t p;
        int n;
        if (!Record(RecordType::ArraySinglePrimitive) || !Is(id) || !I32(n) || n < 0 ||
            static_cast<std::uint32_t>(n) > limits_.maxArrayLength || !U8(p) || p != primitive)
            return false;
        length = static_cast<std::uint32_t>(n);
        // The items must be present before the caller resizes its vector: 1000 ints need 4000
        // bytes left. A false length thus fails before memory is taken for it.
        return Object() && Slots(length) && Left() >= length * itemBytes;
    }
    bool Flags(std::int32_t id, std::vector<bool>& out) {
        std::uint32_t n;
        if (!ArrayHead(id, 1, n, 1)) return false;
        out.resize(n);
        for (std::uint32_t i = 0; i < n; ++i) out[i] = in_[at_ + i] != std::byte{0};
        at_ += n;
        return true;
    }
    bool Ints(std::int32_t id, std::vector<int>& out) {
        std::uint32_t n;
        if (!ArrayHead(id, 8, n, 4)) return false;
        out.resize(n);
        // The result needs no check, as ArrayHead has made sure of all the bytes.
        for (int& x : out) I32(x);
        return true;
    }
    bool Floats(std::int32_t id, std::vector<float>& out) {
        std::uint32_t n;
        if (!ArrayHead(id, 11, n, 4)) return false;
        out.resize(n);
        for (float& x : out) Float(x);
        return true;
    }

    bool Strings(std::int32_t id, std::int32_t size, std::vector<std::string>& out) {
        int n;
        // List found the size to be 0 or more, so an n equal to it is not negative and the casts
        // keep its value.
        if (!Record(RecordType::ArraySingleString) || !Is(id) || !I32(n) || n != size ||
            static_cast<std::uint32_t>(n) > limits_.maxArrayLength || !Object() ||
            !Slots(static_cast<std::uint32_t>(n)))
            return false;
        out.resize(static_cast<std::size_t>(n));
        for (std::string& s : out)
            if (!String(s)) return false;
        return true;
    }

    bool Pairs(std::int32_t id) {
        const SaveRecordLayout::Blocks& b = SaveRecordLayout::blocks();
        std::uint8_t shape, kind;
        int rank, n;
        // Shape 0 and rank 1 say a plain array of one dimension, and kind 3 says its items are of
        // a system class, whose name follows.
        if (!Record(RecordType::BinaryArray) || !Is(id) || !U8(shape) || shape != 0 || !I32(rank) || rank != 1 ||
            !I32(n) || n < 0 || static_cast<std::uint32_t>(n) > limits_.maxArrayLength || !U8(kind) || kind != 3 ||
            !Block(b.pairClass) || !Object() || !Slots(static_cast<std::uint32_t>(n)))
            return false;
        auto& entries = r_.characterToUnlockedForGalleryMap;
        entries.resize(static_cast<std::size_t>(n));
        std::int32_t first = 0;
        for (auto& [name, shown] : entries) {
            // Pairs are value types with negative ids, and each name takes the next number. With
            // both id lists empty the pairs and names run -26, 27, -28, 29.
            const std::int32_t pair = -Next();
            // The first pair brings the metadata and later ones point back to its negative id. No
            // id is 0, so 0 can mean that none was read yet.
            if (!first) {
                first = pair;
                if (!Record(RecordType::SystemClassWithMembersAndTypes) || !Is(pair) || !Block(b.pair)) return false;
            } else if (!Record(RecordType::ClassWithId) || !Is(pair) || !Is(first)) {
                return false;
            }
            if (!Class(2) || !String(name) || !Flag(shown)) return false;
        }
        // A key given twice is no dictionary the general reader reads.
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (entries[i].first == entries[j].first) return false;
        return true;
    }

    std::span<const std::byte> in_;
    // Index of the next unread byte; it does not go past the end of the input.
    std::size_t at_ = 0;
    const engine::nrbf::Limits& limits_;
    GameDataBinary& r_;
    // The last number drawn, kept positive even where the stream holds its negative.
    std::int32_t lastId_ = 0;
    std::uint32_t objects_ = 0;
    std::uint64_t slots_ = 0;
};

}  // namespace

// The Layout lives for this call alone, so the references it keeps stay valid. After false, `out`
// is not to be used as a record.
bool SaveRecordReader::Read(std::span<const std::byte> bytes, const engine::nrbf::Limits& limits, GameDataBinary& out) {
    return Layout(bytes, limits, out).Run();
}

}  // namespace game
