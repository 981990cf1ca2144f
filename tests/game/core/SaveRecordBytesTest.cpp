// The save writer and its reader go straight between the record and the
// file's bytes: the same bytes as ever, and the same answers as the general
// record-stream reader for any bytes at all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nrbf/Writer.h"
#include "game/core/GameDataBinary.h"
#include "game/core/SaveRecordCodec.h"
#include "game/core/SaveRecordReader.h"
#include "tests/game/core/CoreTestState.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using game::GameDataBinary;
using game::SaveRecordCodec;

// The files the writer made of the fixtures' records before it wrote
// straight from the record (the two mid-game fixtures hold one record).
std::filesystem::path Written(const std::string& name) {
    return testing_support::TestWorld::FixturesDir() / "save-written" / name;
}

std::vector<std::byte> EncodeOk(const GameDataBinary& record) {
    nrbf::Result<std::vector<std::byte>> bytes = SaveRecordCodec::Encode(record);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? bytes.value() : std::vector<std::byte>{};
}

GameDataBinary FixtureRecord(const std::string& name) {
    nrbf::Result<GameDataBinary> read = SaveRecordCodec::Decode(core_test::ReadBytes(core_test::SaveFixture(name)));
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() ? read.value() : GameDataBinary{};
}

GameDataBinary MidGame() { return FixtureRecord("midgame.data"); }

// Records at the edges of the layout: what the writer's lengths, numbering
// and gallery depend on.
std::vector<std::pair<const char*, GameDataBinary>> EdgeRecords() {
    std::vector<std::pair<const char*, GameDataBinary>> out;
    out.emplace_back("a record with nothing in its lists, arrays or gallery", GameDataBinary{});
    GameDataBinary r = MidGame();
    r.CurrentSceneName = std::string(200, 'x');        // a two-byte length
    r.elevator.nextSceneName = std::string(20000, 'y');  // a three-byte length
    r.InventoryItemIds = {"", "ید", ""};
    r.InventoryDocumentIds.clear();
    r.characterToUnlockedForGalleryMap = {{"دیروز", true}};
    out.emplace_back("long names, empty ids, one gallery entry", r);
    r = MidGame();
    r.characterToUnlockedForGalleryMap = {{"a", true}, {"b", false}, {"a", false}, {"c", true}};
    r.statueCurrentPattern.clear();
    r.rotateHeadsCurrentPattern = {-0.0f, std::numeric_limits<float>::infinity(), 3.4e38f};
    r.steps.assign(1000, true);
    out.emplace_back("a name twice in the gallery, other array lengths", r);
    r = MidGame();
    r.riddleStates.currentOrder = std::string("\xff\xfe", 2);  // not UTF-8: written as it is
    r.pendulumStage.rightX = std::numeric_limits<float>::quiet_NaN();
    out.emplace_back("bytes that are no text, not a number", r);
    return out;
}

TEST(SaveRecordBytes, TheWriterWritesTheFixturesRecordsAsItAlwaysHas) {
    for (auto [fixture, written] : {std::pair{"newgame.data", "newgame.data"}, {"midgame.data", "midgame.data"},
                                    {"midgame-inline.data", "midgame.data"}}) {
        SCOPED_TRACE(fixture);
        const std::vector<std::byte> expected = core_test::ReadBytes(Written(written));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(EncodeOk(FixtureRecord(fixture)), expected);
    }
}

TEST(SaveRecordBytes, TheWriterWritesWhatTheGeneralWriterWritesOfTheRecordsGraph) {
    for (const auto& [what, record] : EdgeRecords()) {
        SCOPED_TRACE(what);
        nrbf::Result<std::vector<std::byte>> general = nrbf::Write(SaveRecordCodec::ToValue(record));
        ASSERT_TRUE(general.ok()) << general.error();
        EXPECT_EQ(EncodeOk(record), general.value());
    }
}

// The direct reader takes the writer's own files; the fixtures, written by
// another program under another library name, go to the general reader.
TEST(SaveRecordBytes, TheDirectReaderTakesTheWritersLayoutOnly) {
    const nrbf::Limits limits = SaveRecordCodec::ReadLimits();
    for (const auto& [what, record] : EdgeRecords()) {
        SCOPED_TRACE(what);
        const std::vector<std::byte> bytes = EncodeOk(record);
        GameDataBinary read;
        ASSERT_TRUE(game::SaveRecordReader::Read(bytes, limits, read));
        const nrbf::Result<GameDataBinary> general = SaveRecordCodec::DecodeGeneric(bytes);
        ASSERT_TRUE(general.ok()) << general.error();
        EXPECT_EQ(EncodeOk(read), EncodeOk(general.value()));  // bit for bit, a NaN included
    }
    for (const char* fixture : {"newgame.data", "midgame.data", "midgame-inline.data"}) {
        SCOPED_TRACE(fixture);
        GameDataBinary read;
        EXPECT_FALSE(game::SaveRecordReader::Read(core_test::ReadBytes(core_test::SaveFixture(fixture)), limits, read));
    }
}

// Every cut and every changed byte of the writer's own files: the direct
// path gives the general reader's answer, record or error, whichever
// of them reads the file.
TEST(SaveRecordBytes, ReadingGivesTheGeneralReadersAnswerForDamagedFiles) {
    for (const GameDataBinary& record : {GameDataBinary{}, MidGame()}) {
        SCOPED_TRACE(record.CurrentSceneName);
        const std::vector<std::byte> original = EncodeOk(record);
        auto check = [&](const std::vector<std::byte>& bytes, std::size_t at) {
            const nrbf::Result<GameDataBinary> direct = SaveRecordCodec::Decode(bytes);
            const nrbf::Result<GameDataBinary> general = SaveRecordCodec::DecodeGeneric(bytes);
            ASSERT_EQ(direct.ok(), general.ok()) << "at " << at << ": " << direct.error() << general.error();
            if (direct.ok()) EXPECT_EQ(EncodeOk(direct.value()), EncodeOk(general.value())) << "at " << at;
            else EXPECT_EQ(direct.error(), general.error()) << "at " << at;
        };
        check(original, 0);
        for (std::size_t cut = 0; cut < original.size(); ++cut)
            check(std::vector<std::byte>(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(cut)), cut);
        const std::byte values[] = {std::byte{0x00}, std::byte{0x7f}, std::byte{0x80}, std::byte{0x01}};
        for (std::size_t at = 0; at < original.size(); ++at) {
            std::vector<std::byte> changed = original;
            const std::byte value = values[at % 4];
            changed[at] = changed[at] == value ? ~changed[at] : value;
            check(changed, at);
        }
    }
    // A name given twice in the gallery: the layout is the writer's, the file no save record.
    GameDataBinary twice = MidGame();
    twice.characterToUnlockedForGalleryMap = {{"ab", true}, {"ac", false}};
    std::vector<std::byte> bytes = EncodeOk(twice);
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    bytes[text.rfind("ac") + 1] = std::byte{'b'};
    const nrbf::Result<GameDataBinary> read = SaveRecordCodec::Decode(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), SaveRecordCodec::DecodeGeneric(bytes).error());
    EXPECT_NE(read.error().find("twice"), std::string::npos) << read.error();
}

}  // namespace
