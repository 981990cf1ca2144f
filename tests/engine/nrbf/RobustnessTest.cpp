// Damaged inputs: every truncation and a deterministic set of byte flips of
// each real file must give an error or a valid graph, never a crash or an
// out-of-bounds read (this suite runs under the address and undefined-
// behaviour sanitizers). A graph that does decode must write back and read
// back as itself.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "tests/engine/nrbf/FixtureFiles.h"
#include "tests/engine/nrbf/SameGraph.h"

namespace {

using namespace engine::nrbf;
using namespace nrbf_test;


// A decoded graph is a valid one: the writer accepts it and it survives a
// round trip unchanged.
void ExpectValidGraph(const Value& v, const std::string& where) {
    Result<std::vector<std::byte>> bytes = Write(v);
    ASSERT_TRUE(bytes.ok()) << where << ": " << bytes.error();
    Result<Value> back = Read(bytes.value());
    ASSERT_TRUE(back.ok()) << where << ": " << back.error();
    EXPECT_TRUE(SameGraph(v, back.value())) << where;
}

class NrbfRobustness : public testing::TestWithParam<std::string> {};

TEST_P(NrbfRobustness, EveryTruncationIsAnError) {
    const std::vector<std::byte> bytes = ReadBytes(GetParam());
    ASSERT_FALSE(bytes.empty());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // The message end is the last byte: no prefix is a whole stream.
        Result<Value> v = Read(std::span(bytes.data(), n));
        EXPECT_FALSE(v.ok()) << "cut at " << n;
    }
}

// At every offset: all bits flipped, and one bit (which one rotates with the
// offset, so each bit position is hit throughout the file).
TEST_P(NrbfRobustness, FlippedBytesGiveAnErrorOrAValidGraph) {
    std::vector<std::byte> bytes = ReadBytes(GetParam());
    ASSERT_FALSE(bytes.empty());
    std::size_t decoded = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (std::byte mask : {std::byte{0xFF}, static_cast<std::byte>(1u << (i % 8))}) {
            bytes[i] ^= mask;
            Result<Value> v = Read(bytes);
            if (v.ok()) {
                ++decoded;
                ExpectValidGraph(v.value(), "flip at " + std::to_string(i));
            }
            bytes[i] ^= mask;
        }
    }
    // Flips inside values and text still decode: the oracle above has run.
    EXPECT_GT(decoded, 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, NrbfRobustness,
                         testing::Values(SaveFixture("newgame.data"), SaveFixture("midgame.data"),
                                         SaveFixture("midgame-inline.data"), OwnFixture("nochars-inline.data"),
                                         OwnFixture("late.data")),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(info.param.rfind('/') + 1);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
