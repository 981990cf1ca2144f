// The reader on streams that use the freedoms of the format the writer never
// uses, and on streams it must refuse.
#include <gtest/gtest.h>

#include "engine/nrbf/Array.h"
#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "tests/engine/nrbf/CanonicalDump.h"
#include "tests/engine/nrbf/FixtureFiles.h"
#include "tests/engine/nrbf/StreamBuilder.h"

namespace {

using namespace engine::nrbf;
using namespace nrbf_test;
using B = StreamBuilder;

// These codes go both into a member's type byte and into an array's header, so the two sides of
// one array have to use the same one.
constexpr std::uint8_t kBoolean = 1;
constexpr std::uint8_t kInt32 = 8;

// Records after the root in reverse order of use, negative ids with gaps, a
// library named after its first use by the root's member types, a string and
// an array each referenced twice, a boxed primitive and an inline value type.
std::vector<std::byte> FreeFormStream() {
    // The root's values follow its member order: name, boxed, flags, same, inner, again. Three
    // kinds of value stand there: references to ids not seen yet (1000 and -3), a boxed number
    // written in place, and the whole inner record. The array and the string come last, so the
    // reader has to keep the references open until the stream ends.
    B b;
    b.Header(-7).Library(40, "Some.Other.Library, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    b.Class(-7, "Rec",
            {B::String("name"), B::Object("boxed"), B::PrimitiveArray("flags", kBoolean),
             B::PrimitiveArray("same", kBoolean), B::Class("inner", "Rec+Inner", 40), B::String("again")},
            40);
    b.Ref(1000).BoxedInt32(5).Ref(-3).Ref(-3);
    b.Class(-99, "Rec+Inner", {B::Primitive("n", kInt32)}, 40).I32(42);
    b.Ref(1000);
    b.PrimitiveArray(-3, 2, kBoolean).U8(1).U8(0);
    b.String(1000, "shared");
    return b.End().bytes;
}

// Follows each freedom of FreeFormStream into the decoded graph, reading values by member name
// rather than by position.
TEST(NrbfReader, AcceptsAnyIdsOrderAndSharing) {
    Result<Value> v = Read(FreeFormStream());
    ASSERT_TRUE(v.ok()) << v.error();
    const ClassInstance& r = *v.value().AsInstance();
    EXPECT_EQ(r.className, "Rec");
    EXPECT_EQ(r.Get<std::string>("name"), "shared");
    // Equal text would not prove sharing; equal identities show that both references to id 1000
    // became one node. The next line asks the same of the array at id -3.
    EXPECT_EQ(r.Find("name")->identity(), r.Find("again")->identity());
    EXPECT_EQ(r.Find("flags")->identity(), r.Find("same")->identity());
    EXPECT_EQ(r.Get<std::vector<bool>>("flags"), (std::vector<bool>{true, false}));
    // A boxed primitive in an Object member reads as its plain type, without a wrapper to take off
    // first.
    EXPECT_EQ(r.Get<std::int32_t>("boxed"), 5);
    const ClassInstance& inner = *r.Find("inner")->AsInstance();
    EXPECT_TRUE(inner.valueType);
    EXPECT_EQ(inner.library, "Some.Other.Library, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(inner.Get<std::int32_t>("n"), 42);
}

// The header may name any record as the root, an inline one too; written back,
// the root becomes a record of its own with the same contents.
TEST(NrbfReader, RootMayBeAnInlineValueType) {
    // The stream's first record is Outer with id 1, but the header names -2, which exists only
    // inside Outer's member v. The root therefore has to be looked up by id, not taken as the
    // first record.
    B b;
    b.Header(-2).Library(3, "L").Class(1, "Outer", {B::Class("v", "V", 3)}, 3);
    b.Class(-2, "V", {B::Primitive("n", kInt32)}, 3).I32(7);
    Result<Value> v = Read(b.End().bytes);
    ASSERT_TRUE(v.ok()) << v.error();
    const ClassInstance& root = *v.value().AsInstance();
    EXPECT_EQ(root.className, "V");
    EXPECT_TRUE(root.valueType);
    Result<std::vector<std::byte>> bytes = Write(v.value());
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    Result<Value> back = Read(bytes.value());
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_FALSE(back.value().AsInstance()->valueType);
    // Only the members are compared, because the valueType flag differs on purpose: true in the
    // first graph, false after the rewrite.
    EXPECT_EQ(back.value().AsInstance()->members, root.members);
}

// Replaces `from` by `to` in the stream: either text inside strings with one
// of the same length, or a whole string whose one-byte length prefix is mended.
std::vector<std::byte> Substitute(std::vector<std::byte> bytes, std::string_view from, std::string_view to,
                                  bool wholeString) {
    // Treats the stream as a string so that find and replace work on it; std::string carries zero
    // bytes as well, so nothing is cut short.
    std::string s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The search goes on behind the inserted text, so a replacement is never scanned again, even
    // if it contains `from`.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        // Overwrites whatever byte stands before the match, so each match must begin a string
        // whose old and new lengths are both below 128. Here the length goes from 67 to 70.
        if (wholeString) s[at - 1] = static_cast<char>(to.size());
        s.replace(at, from.size(), to);
    }
    std::vector<std::byte> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = static_cast<std::byte>(s[i]);
    return out;
}

TEST(NrbfReader, DoesNotDependOnLibraryNameOrCoreVersion) {
    std::vector<std::byte> bytes = ReadBytes(SaveFixture("newgame.data"));
    bytes = Substitute(bytes, "GameAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                       "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", true);
    // This text and the next one sit inside longer strings, whose length prefixes stay right only
    // because each replacement is exactly as long as what it replaces (15 and 16 characters).
    bytes = Substitute(bytes, "Version=4.0.0.0", "Version=2.0.5.0", false);
    bytes = Substitute(bytes, "b77a5c561934e089", "7c0411fb983b6730", false);
    Result<Value> v = Read(bytes);
    ASSERT_TRUE(v.ok()) << v.error();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It also proves that the substitution took place; otherwise the dump comparison would pass
    // without testing anything.
    EXPECT_EQ(v.value().AsInstance()->library.rfind("Assembly-CSharp,", 0), 0u);
    EXPECT_EQ(DumpDifference(ReadText(SaveFixture("newgame.dump")), CanonicalDump(v.value())), "");
}

TEST(NrbfReader, NullRunsAndInvalidUtf8) {
    B b;
    // The slots add up exactly: 1 string + 2 nulls from the run with a one-byte count + 300 from
    // the run with a four-byte count = 303. The literal is split after \xff because the b would
    // otherwise be read as another hex digit. The cut-off sequence e2 82 yields one replacement
    // character, not two.
    b.Header(1).StringArray(1, 303).String(2, "a\xff" "b\xe2\x82").Nulls256(2).Nulls(300);
    Result<Value> v = Read(b.End().bytes);
    ASSERT_TRUE(v.ok()) << v.error();
    const Array& a = *v.value().AsArray();
    ASSERT_EQ(a.items.size(), 303u);
    EXPECT_EQ(*a.items[0].AsString(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");  // invalid bytes decode to U+FFFD
    EXPECT_TRUE(a.items[1].IsNull());
    EXPECT_TRUE(a.items[302].IsNull());
}

// A stream that must be refused. Cases that leave `limits` out run under the reader's default
// limits.
struct BadCase {
    const char* name;
    std::vector<std::byte> bytes;
    const char* error;  // a part of the expected message
    Limits limits = {};
};

// Object arrays nested `depth` deep, each holding the next by reference or
// inline; the last holds a null.
std::vector<std::byte> Chain(int depth, bool inlineRecords) {
    // With depth 3 by reference, array 1 holds Ref(2), array 2 holds Ref(3) and array 3 holds the
    // null. Inline, each array header fills the single slot of the one before it, so the same
    // final null closes the innermost array.
    B b;
    b.Header(1);
    for (int i = 1; i <= depth; ++i) {
        b.ObjectArray(i, 1);
        if (!inlineRecords && i < depth) b.Ref(i + 1);
    }
    b.Null();
    return b.End().bytes;
}

// Damaged lengths and counts are spelled out with U8 and I32, because the builder's record methods
// derive them from their arguments and so write them correctly.
std::vector<BadCase> BadCases() {
    const std::vector<B::Member> one = {B::Object("m")};
    std::vector<BadCase> cases;
    cases.push_back({"dangling reference", B().Header(1).Class(1, "C", one, 0).Ref(5).End().bytes, "no record"});
    cases.push_back(
        {"duplicate id", B().Header(1).ObjectArray(1, 1).Ref(2).String(2, "a").String(2, "b").End().bytes, "duplicate"});
    cases.push_back({"self reference", B().Header(1).ObjectArray(1, 1).Ref(1).End().bytes, "cycle"});
    cases.push_back(
        {"cycle of two", B().Header(1).Class(1, "C", one, 0).Ref(2).ObjectArray(2, 1).Ref(1).End().bytes, "cycle"});
    // 200 has its high bit set, so the length takes in the letter a as a second byte: 72 + 97 *
    // 128 = 12488, with two bytes left to read.
    cases.push_back({"string past the end", B().Header(1).U8(6).I32(1).U8(200).Raw("abc").bytes, "end of data"});
    // Must fail on the length itself, as the expected message says, and not by running out of data
    // while filling the array.
    cases.push_back({"huge array length", B().Header(1).PrimitiveArray(1, 0x7fffffff, kInt32).bytes, "array length"});
    cases.push_back(
        {"array past the end", B().Header(1).PrimitiveArray(1, 1000, kInt32).I32(0).End().bytes, "end of data"});
    cases.push_back({"null run past the array", B().Header(1).ObjectArray(1, 2).Nulls(3).End().bytes, "null run"});
    cases.push_back({"null run in a class", B().Header(1).Class(1, "C", one, 0).Nulls256(2).End().bytes, "null run"});
    cases.push_back({"huge member count", B().Header(1).U8(4).I32(1).Text("C").I32(0x7fffffff).End().bytes,
                     "member count"});
    cases.push_back({"unknown metadata", B().Header(1).ClassWithId(1, 77).End().bytes, "metadata"});
    cases.push_back({"library without a name", B().Header(1).Library(2, "").Class(1, "C", one, 2).Null().End().bytes,
                     "library without a name"});
    cases.push_back({"undeclared library", B().Header(1).Class(1, "C", one, 9).Null().End().bytes, "library id 9"});
    // Both forms of nesting count toward depth. The 100 levels have to stay above the default
    // limit, so raising that limit means raising this number too.
    cases.push_back({"deep references", Chain(100, false), "deeper"});
    cases.push_back({"deep inline records", Chain(100, true), "deeper"});
    // The mismatch shows only once the reference is resolved, since record 2 follows the class
    // that points to it.
    cases.push_back({"string member holding an array",
                     B().Header(1).Class(1, "C", {B::String("s")}, 0).Ref(2).ObjectArray(2, 0).End().bytes,
                     "does not fit"});
    cases.push_back({"boxed primitive in a string member",
                     B().Header(1).Class(1, "C", {B::String("s")}, 0).BoxedInt32(3).End().bytes, "boxed primitive"});
    cases.push_back({"root without record", B().Header(9).String(1, "a").End().bytes, "root object id 9"});
    // Five length bytes carry 35 one-bits, more than a 32-bit length can hold, so no text needs to
    // follow.
    cases.push_back({"overlong string length", B().Header(1).U8(6).I32(1).Raw("\xff\xff\xff\xff\x7f").bytes,
                     "string length"});
    cases.push_back({"no header", B().U8(5).I32(1).bytes, "no header"});
    // The header is written by hand to put 2 where Header() puts 1.
    cases.push_back({"other format version", B().U8(0).I32(1).I32(-1).I32(2).I32(0).bytes, "version"});
    cases.push_back({"record type the format reserves", B().Header(1).U8(3).End().bytes, "record type 3"});
    cases.push_back({"no message end", B().Header(1).String(1, "a").bytes, "end of data"});
    Limits small;
    small.maxStringBytes = 4;
    cases.push_back({"string over the limit", B().Header(1).String(1, "hello").End().bytes, "limit", small});
    // Each array of 300 fits into 500 slots alone; together they need 600, so the limit has to
    // count over the whole stream. A null run spends five bytes on 300 slots, which is why the
    // size of the input does not bound the memory.
    Limits slots;
    slots.maxTotalSlots = 500;
    cases.push_back({"null runs over the slot limit",
                     B().Header(1).ObjectArray(1, 300).Nulls(300).ObjectArray(2, 300).Nulls(300).End().bytes,
                     "slots", slots});
    return cases;
}

TEST(NrbfReader, RefusesMalformedStreams) {
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.name);
        Result<Value> v = Read(c.bytes, c.limits);
        ASSERT_FALSE(v.ok());
        // The reason is checked too: a stream refused for some other fault fails its case.
        EXPECT_NE(v.error().find(c.error), std::string::npos) << v.error();
    }
}

}  // namespace
