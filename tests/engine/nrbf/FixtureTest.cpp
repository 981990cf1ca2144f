// The reader against files written by a real implementation of the format,
// each compared with that implementation's own canonical dump.
#include <gtest/gtest.h>

#include "engine/nrbf/Reader.h"
#include "tests/engine/nrbf/CanonicalDump.h"
#include "tests/engine/nrbf/FixtureFiles.h"

namespace {

using namespace engine::nrbf;
using namespace nrbf_test;

struct FixtureCase {
    const char* name;
    std::string data;
    std::string dump;
};

std::vector<FixtureCase> Fixtures() {
    std::vector<FixtureCase> cases;
    for (const char* n : {"newgame", "midgame", "midgame-inline"})
        cases.push_back({n, SaveFixture(std::string(n) + ".data"), SaveFixture(std::string(n) + ".dump")});
    // Written by the same implementation: a catalogue without characters (the
    // dictionary never had buckets and has no pair array), and a late state
    // (a document id longer than 127 bytes, removed list items, 20 characters).
    for (const char* n : {"nochars-inline", "late"})
        cases.push_back({n, OwnFixture(std::string(n) + ".data"), OwnFixture(std::string(n) + ".dump")});
    return cases;
}

TEST(NrbfFixtures, EachFixtureReadsAsItsDump) {
    for (const FixtureCase& c : Fixtures()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::byte> bytes = ReadBytes(c.data);
        ASSERT_FALSE(bytes.empty()) << c.data;
        Result<Value> v = Read(bytes);
        ASSERT_TRUE(v.ok()) << v.error();
        const std::string expected = ReadText(c.dump);
        ASSERT_FALSE(expected.empty()) << c.dump;
        EXPECT_EQ(DumpDifference(expected, CanonicalDump(v.value())), "");
    }
}

}  // namespace
