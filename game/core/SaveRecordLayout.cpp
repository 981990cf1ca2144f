/*
 * Builds, once, the byte blocks that stand for the library name and the class metadata in a save
 * file. Build makes the class names, ClassBlock turns a name and a list of members into bytes, and
 * blocks() keeps the result for the rest of the program. The order of the members in a list is
 * also the order in which SaveRecordReader takes their values, so a member added, moved or retyped
 * here needs the same change there.
 */
#include "game/core/SaveRecordLayout.h"

#include <initializer_list>
#include <string>

#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/GenericDictionary.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/TypeInfo.h"
#include "engine/nrbf/TypeNames.h"
#include "game/core/SaveRecordCodec.h"

namespace game {
namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::ByteWriter;
using engine::nrbf::PrimitiveType;
using engine::nrbf::TypeNames;

// One member as a class record declares it.
struct Member {
    const char* name;
    // Decides which of the two fields below goes into the block; String and StringArray members
    // use neither.
    BinaryType kind;
    PrimitiveType primitive = PrimitiveType::Boolean;  // Primitive and PrimitiveArray
    std::string className = {};                        // SystemClass and Class
};

Member Int(const char* name) { return {name, BinaryType::Primitive, PrimitiveType::Int32}; }
Member Bool(const char* name) { return {name, BinaryType::Primitive, PrimitiveType::Boolean}; }
Member Float(const char* name) { return {name, BinaryType::Primitive, PrimitiveType::Single}; }
Member Text(const char* name) { return {name, BinaryType::String}; }
Member Array(const char* name, PrimitiveType p) { return {name, BinaryType::PrimitiveArray, p}; }
Member System(const char* name, std::string className) {
    // The Boolean only fills the place of a field that ClassBlock does not write for this kind.
    return {name, BinaryType::SystemClass, PrimitiveType::Boolean, std::move(className)};
}
Member Game(const char* name, const char* className) {
    return {name, BinaryType::Class, PrimitiveType::Boolean, className};
}

// The metadata as the runtime's formatter writes it: the name, the member
// count, every member's name, every member's type code, the extra type
// information of those that have it, and the library id of a class that
// belongs to a library.
SaveRecordLayout::Bytes ClassBlock(const std::string& className, std::initializer_list<Member> members,
                                   bool inLibrary) {
    SaveRecordLayout::Bytes bytes;
    ByteWriter out(bytes);
    out.LengthPrefixed(className);
    out.I32(static_cast<std::int32_t>(members.size()));
    // The format keeps names, type codes and extra information in three separate runs, hence three
    // loops over the same list. For the gun that is its class name, 2, both member names, two
    // Primitive codes, two Int32 codes and the library id.
    for (const Member& m : members) out.LengthPrefixed(m.name);
    for (const Member& m : members) out.U8(static_cast<std::uint8_t>(m.kind));
    for (const Member& m : members) {
        switch (m.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out.U8(static_cast<std::uint8_t>(m.primitive)); break;
            case BinaryType::SystemClass: out.LengthPrefixed(m.className); break;
            case BinaryType::Class:
                out.LengthPrefixed(m.className);
                // A class from a library is named together with that library's id; a system class
                // above needs its name alone.
                out.I32(SaveRecordLayout::kLibraryId);
                break;
            default: break;
        }
    }
    // The id has to be the one the library record carries. The reader hands out 1 to the root and
    // 2 to the library, which is kLibraryId.
    if (inLibrary) out.I32(SaveRecordLayout::kLibraryId);
    return bytes;
}

SaveRecordLayout::Blocks Build() {
    using engine::nrbf::GenericDictionary;
    using engine::nrbf::GenericList;
    const std::string text = TypeNames::CoreQualified("System.String");
    const std::string flag = TypeNames::CoreQualified("System.Boolean");
    // Key type first, then value type: the order decides the names of the dictionary, its comparer
    // base aside, and its pair class.
    const std::string both[] = {text, flag};
    // The span makes a list of one type argument out of the single string.
    const std::string listClass = TypeNames::Generic(GenericList::kBase, std::span(&text, 1));
    const std::string dictionaryClass = TypeNames::Generic(GenericDictionary::kBase, both);
    const std::string comparerClass = TypeNames::Generic(GenericDictionary::kComparerBase, std::span(&text, 1));
    const std::string pairClass = TypeNames::Generic(GenericDictionary::kPairBase, both);

    SaveRecordLayout::Blocks b;
    {
        ByteWriter out(b.library);
        out.LengthPrefixed(SaveRecordCodec::kLibrary);
    }
    {
        // Only the name: the pair array declares its item type by it, while the full metadata in
        // `pair` comes with the first item.
        ByteWriter out(b.pairClass);
        out.LengthPrefixed(pairClass);
    }
    // ClassBlock counts the members itself, but the reader passes 17 by hand when it counts slots,
    // so the two must be kept equal.
    b.root = ClassBlock("GameDataBinary",
                        {Text("CurrentSceneName"), Int("RespawnPoint"), Int("loadOutIndex"), Int("dirozLoadOutIndex"),
                         Bool("FaceRight"), System("InventoryItemIds", listClass),
                         System("InventoryDocumentIds", listClass), Array("steps", PrimitiveType::Boolean),
                         Array("audioActives", PrimitiveType::Boolean), Array("eventTriggers", PrimitiveType::Boolean),
                         Array("statueCurrentPattern", PrimitiveType::Int32),
                         Array("rotateHeadsCurrentPattern", PrimitiveType::Single),
                         Game("riddleStates", "GameData+RitualRiddleStates"), Game("zedidGun", "GameData+Gun"),
                         Game("elevator", "GameData+Elevator"), Game("pendulumStage", "GameData+PendulumStage"),
                         System("characterToUnlockedForGalleryMap", dictionaryClass)},
                        true);
    b.riddle = ClassBlock("GameData+RitualRiddleStates",
                          {Text("currentOrder"), Array("candleOn", PrimitiveType::Boolean), Bool("firstTurnOnCandles"),
                           Bool("cigaretteAndGlassPlaced"), Bool("candlesOff"),
                           Array("placedItemsId", PrimitiveType::Int32), Text("currentEventsOrder")},
                          true);
    b.gun = ClassBlock("GameData+Gun", {Int("numberOfBullets"), Int("numberOfMagazines")}, true);
    b.elevator = ClassBlock("GameData+Elevator",
                            {Bool("hasElevatorLoadLevel"), Bool("isGoingUp"), Text("nextSceneName"),
                             Text("elevatorCurrentScene")},
                            true);
    b.pendulum = ClassBlock("GameData+PendulumStage",
                            {Int("trapCounter"), Bool("isRightFace"), Float("rightX"), Float("leftX")}, true);
    // The reader takes the values in this order: a reference to the backing array, the size, the
    // version.
    b.list = ClassBlock(listClass, {{"_items", BinaryType::StringArray}, Int("_size"), Int("_version")}, false);
    b.dictionary = ClassBlock(dictionaryClass,
                              {Int("Version"), System("Comparer", comparerClass), Int("HashSize"),
                               System("KeyValuePairs", pairClass + "[]")},
                              false);
    // Differs from the block above right after the class name, where the member count is 3 instead
    // of 4. That lets the reader try one block and then the other.
    b.emptyDictionary =
        ClassBlock(dictionaryClass, {Int("Version"), System("Comparer", comparerClass), Int("HashSize")}, false);
    // No members, so the block is the class name and a count of 0.
    b.comparer = ClassBlock(comparerClass, {}, false);
    b.pair = ClassBlock(pairClass, {Text("key"), Bool("value")}, false);
    return b;
}

}  // namespace

// The static is built on the first call, which C++ guards when threads arrive together, and the
// reference stays good until the program ends.
const SaveRecordLayout::Blocks& SaveRecordLayout::blocks() {
    static const Blocks blocks = Build();
    return blocks;
}

}  // namespace game
