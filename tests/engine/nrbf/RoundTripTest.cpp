// The writer: its output reads back into the same graph, lays records out as
// the runtime's formatter does, and builds the list and dictionary shapes a
// save record needs from plain values.
#include <gtest/gtest.h>

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/GenericDictionary.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "tests/engine/nrbf/CanonicalDump.h"
#include "tests/engine/nrbf/FixtureFiles.h"

namespace {

using namespace engine::nrbf;
using namespace nrbf_test;

const char* const kLibrary = "GameAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Uses EXPECT because the fatal ASSERT macros work only in functions returning void. After a
// failure the caller goes on with a null Value.
Value ReadOk(const std::vector<std::byte>& bytes) {
    Result<Value> v = Read(bytes);
    EXPECT_TRUE(v.ok()) << v.error();
    return v.ok() ? v.value() : Value();
}

// The counterpart of ReadOk: a refused graph is recorded as a failure and yields no bytes.
std::vector<std::byte> WriteOk(const Value& v) {
    Result<std::vector<std::byte>> bytes = Write(v);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? bytes.value() : std::vector<std::byte>{};
}

// Rewriting a file of the real implementation gives its bytes back: same
// records, same order, same ids (negative for inline value types), the same
// null runs, reused metadata and references for shared strings.
TEST(NrbfRoundTrip, RewritingARealFileGivesItsBytesBack) {
    // The paths are fixtures of both folders, so the writer has to reproduce files with and
    // without inline value types, and one with a long document id.
    for (std::string path : {SaveFixture("newgame.data"), SaveFixture("midgame.data"),
                             SaveFixture("midgame-inline.data"), OwnFixture("nochars-inline.data"),
                             OwnFixture("late.data")}) {
        SCOPED_TRACE(path);
        const std::vector<std::byte> original = ReadBytes(path);
        const Value graph = ReadOk(original);
        const std::vector<std::byte> rewritten = WriteOk(graph);
        // Stricter than comparing graphs: a changed id, record order or null run would still read
        // back as an equal graph but fails here.
        EXPECT_EQ(rewritten, original);
        EXPECT_EQ(ReadOk(rewritten), graph);
    }
}

// A mid-game record built from plain values, the way a game maps its state:
// inline value types, List<string> with a null-free backing array,
// Dictionary<string,bool>, primitive arrays and a null string.
Value MidGameRecord() {
    // The values below have to agree with midgame-inline.dump, since the built record's dump is
    // compared with that file. A value changed here alone breaks that comparison.
    std::vector<bool> steps(200);
    for (int i : {0, 24, 46, 49, 50, 81, 112, 195, 199}) steps[i] = true;
    std::vector<bool> audio(200), events(200);
    audio[7] = true;
    events[1] = events[150] = true;

    // The third constructor argument makes this an inline value type; the outer record further
    // down leaves it out and is a record of its own.
    ClassInstance riddle("GameData+RitualRiddleStates", kLibrary, true);
    // A null carries no type, so currentEventsOrder has to state that it is a string. The other
    // members take their type from the value given.
    riddle.Add("currentOrder", "3,1,2")
        .Add("candleOn", std::vector<bool>{true, false, true, false, true})
        .Add("firstTurnOnCandles", true)
        .Add("cigaretteAndGlassPlaced", false)
        .Add("candlesOff", true)
        .Add("placedItemsId", std::vector<std::int32_t>{17, -1})
        .Add("currentEventsOrder", TypeInfo::String(), Value());
    ClassInstance gun("GameData+Gun", kLibrary, true);
    // The largest 32-bit integer shows that the full range survives the trip.
    gun.Add("numberOfBullets", 0).Add("numberOfMagazines", std::int32_t{2147483647});
    ClassInstance elevator("GameData+Elevator", kLibrary, true);
    elevator.Add("hasElevatorLoadLevel", true).Add("isGoingUp", true).Add("nextSceneName", "2-Floor").Add(
        "elevatorCurrentScene", "0-Basement");
    ClassInstance pendulum("GameData+PendulumStage", kLibrary, true);
    // The f suffix keeps these members 32-bit floats. -23.95 has no exact binary form, which is
    // why the dump comparison treats the two positions as floats and not as text.
    pendulum.Add("trapCounter", 5).Add("isRightFace", false).Add("rightX", 27.75f).Add("leftX", -23.95f);

    ClassInstance record("GameDataBinary", kLibrary);
    // Some strings are outside ASCII, so their byte and character counts differ: the second
    // inventory item has 5 letters but 10 bytes in UTF-8, and length prefixes count bytes.
    record.Add("CurrentSceneName", "Second-Cabin-First&SecondFloor")
        .Add("RespawnPoint", 3)
        .Add("loadOutIndex", 2)
        .Add("dirozLoadOutIndex", 1)
        .Add("FaceRight", false)
        .Add("InventoryItemIds", GenericList::MakeStrings({"Key-Cellar", "فانوس", "Key-Cellar2"}))
        .Add("InventoryDocumentIds", GenericList::MakeStrings({"Letter-01", "نامه"}))
        .Add("steps", steps)
        .Add("audioActives", audio)
        .Add("eventTriggers", events)
        .Add("statueCurrentPattern", std::vector<std::int32_t>{2, -1, 0, 3})
        .Add("rotateHeadsCurrentPattern", std::vector<float>{0.f, -90.f, 180.f, 1.5e-7f, -270.25f})
        .Add("riddleStates", Value::Of(std::move(riddle)))
        .Add("zedidGun", Value::Of(std::move(gun)))
        .Add("elevator", Value::Of(std::move(elevator)))
        .Add("pendulumStage", Value::Of(std::move(pendulum)))
        .Add("characterToUnlockedForGalleryMap",
             GenericDictionary::MakeStringToBool({{"زدید", true}, {"دیروز", false}, {"ریدو", true}}));
    return Value::Of(std::move(record));
}

// Checks the built record in three ways: equal as a graph, equal to a real file's dump, and
// readable member by member.
TEST(NrbfRoundTrip, BuiltRecordReadsBackWithTheSameValues) {
    const Value built = MidGameRecord();
    const Value back = ReadOk(WriteOk(built));
    EXPECT_EQ(back, built);

    // Its dump is the fixture's, except the one member this record leaves null.
    std::string expected = ReadText(SaveFixture("midgame-inline.dump"));
    const std::string line = "riddleStates.currentEventsOrder=\"3,1,2\"";
    // If the fixture did not contain this line, find would give npos and replace would throw, so a
    // changed fixture cannot slip through unnoticed.
    expected.replace(expected.find(line), line.size(), "riddleStates.currentEventsOrder=null");
    EXPECT_EQ(DumpDifference(expected, CanonicalDump(back)), "");

    // Typed reads by member name, with defaults for what is missing.
    const ClassInstance& r = *back.AsInstance();
    EXPECT_EQ(r.Get<std::int32_t>("RespawnPoint"), 3);
    // Asking for the wrong type gives no value rather than a conversion: the stored 3 does not
    // read as true.
    EXPECT_EQ(r.Get<bool>("RespawnPoint"), std::nullopt);
    EXPECT_EQ(r.GetOr<std::int32_t>("noSuchMember", -1), -1);
    EXPECT_EQ(r.Get<std::string>("CurrentSceneName"), "Second-Cabin-First&SecondFloor");
    // Exact equality is right here because both sides are 32-bit floats and the bits are stored as
    // they are.
    EXPECT_EQ(r.Get<std::vector<float>>("rotateHeadsCurrentPattern")->at(3), 1.5e-7f);
    EXPECT_TRUE(r.Find("riddleStates")->AsInstance()->valueType);
}

// An empty dictionary is not just one with zero pairs: it lacks a member that a filled one has,
// and the helpers have to accept that shape.
TEST(NrbfRoundTrip, EmptyCollectionsTakeTheRuntimesEmptyShapes) {
    ClassInstance record("R", kLibrary);
    record.Add("list", GenericList::MakeStrings({})).Add("map", GenericDictionary::MakeStringToBool({}));
    const Value back = ReadOk(WriteOk(Value::Of(std::move(record))));
    const ClassInstance& r = *back.AsInstance();
    const ClassInstance& map = *r.Find("map")->AsInstance();
    EXPECT_EQ(map.Get<std::int32_t>("HashSize"), 0);
    EXPECT_EQ(map.Find("KeyValuePairs"), nullptr);  // never had buckets: no pair array
    // Pairs has to succeed although the member it would read is absent; a missing pair array means
    // no entries, not an error.
    EXPECT_TRUE(GenericDictionary::Pairs(*r.Find("map")).value().empty());
    EXPECT_TRUE(GenericList::Items(*r.Find("list")).value().empty());
}

TEST(NrbfRoundTrip, SharedNodesStaySharedAndRepeatedKeysKeepTheLastValue) {
    // Adding one Value under two names makes both members point to the same node, which the writer
    // has to emit once and then reference.
    const Value text = Value::String("shared");
    const Value flags = Value::From(std::vector<bool>{true, false});
    ClassInstance record("R", kLibrary);
    // The key k comes twice. It keeps its first place but takes its last value, so k=false,
    // j=true, k=true ends as k=true, j=true.
    record.Add("a", text).Add("b", text).Add("c", flags).Add("d", flags).Add(
        "map", GenericDictionary::MakeStringToBool({{"k", false}, {"j", true}, {"k", true}}));
    const Value back = ReadOk(WriteOk(Value::Of(std::move(record))));
    const ClassInstance& r = *back.AsInstance();
    // Two separate copies with equal contents would fail here, so this proves that the writer
    // wrote a reference and the reader resolved it.
    EXPECT_EQ(r.Find("a")->identity(), r.Find("b")->identity());
    EXPECT_EQ(r.Find("c")->identity(), r.Find("d")->identity());
    auto pairs = GenericDictionary::StringToBool(*r.Find("map"));
    ASSERT_TRUE(pairs.ok()) << pairs.error();
    EXPECT_EQ(pairs.value(), (std::vector<std::pair<std::string, bool>>{{"k", true}, {"j", true}}));
}

TEST(NrbfRoundTrip, WriterRefusesValuesTheirDeclarationDoesNotAccept) {
    ClassInstance record("R", kLibrary);
    // Add takes the mismatched pair without complaint; the conflict between declaration and value
    // comes out only in Write.
    record.Add("n", TypeInfo::Primitive(PrimitiveType::Int32), Value::String("not a number"));
    Result<std::vector<std::byte>> bytes = Write(Value::Of(std::move(record)));
    EXPECT_FALSE(bytes.ok());
    // The message has to name the class and the member, so that a caller can find the bad value in
    // a large record.
    EXPECT_NE(bytes.error().find("R.n"), std::string::npos) << bytes.error();
    // A root has to be a record: neither a bare number nor a null can stand at the top of a
    // stream.
    EXPECT_FALSE(Write(Value::Int32(1)).ok());
    EXPECT_FALSE(Write(Value()).ok());
}

}  // namespace
