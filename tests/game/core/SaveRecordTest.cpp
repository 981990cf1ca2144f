// The save record against files written by a real implementation of the
// format, the writer's output read back, and inputs that must not read.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/TypeNames.h"
#include "engine/nrbf/Writer.h"
#include "game/core/GameDataBinary.h"
#include "game/core/SaveRecordCodec.h"
#include "game/core/SaveRecordDump.h"
#include "tests/game/core/CoreTestState.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using game::GameDataBinary;
using game::SaveRecordCodec;
using game::SaveRecordDump;

GameDataBinary DecodeOk(const std::vector<std::byte>& bytes) {
    nrbf::Result<GameDataBinary> record = SaveRecordCodec::Decode(bytes);
    EXPECT_TRUE(record.ok()) << record.error();
    return record.ok() ? record.value() : GameDataBinary{};
}

std::vector<std::byte> EncodeOk(const GameDataBinary& record) {
    nrbf::Result<std::vector<std::byte>> bytes = SaveRecordCodec::Encode(record);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? bytes.value() : std::vector<std::byte>{};
}

const char* const kFixtures[] = {"newgame", "midgame", "midgame-inline"};

TEST(SaveRecord, FixturesReadAsTheirDumps) {
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const GameDataBinary record = DecodeOk(core_test::ReadBytes(core_test::SaveFixture(std::string(name) + ".data")));
        const std::string expected = core_test::ReadText(core_test::SaveFixture(std::string(name) + ".dump"));
        const std::string actual = SaveRecordDump::Dump(record);
        EXPECT_TRUE(core_test::SameDump(expected, actual)) << "expected:\n" << expected << "actual:\n" << actual;
    }
}

// New-game and mid-game states, built from a game state, written and read
// back: the same record, field by field, and the fixtures' dumps.
TEST(SaveRecord, WriterOutputReadsBackFieldByField) {
    struct Case {
        const char* dump;
        void (*set)(game::GameData&);
    };
    const Case cases[] = {
        {"newgame.dump",
         [](game::GameData& d) {
             d.ResetGameData();
             d.characters.pop_back();  // the new-game file knows two characters
         }},
        {"midgame.dump", [](game::GameData& d) { core_test::SetMidGame(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dump);
        testing_support::TestWorld world;
        core_test::Catalogue catalogue(world.world());
        game::GameData& data = *catalogue.state;
        c.set(data);
        const GameDataBinary built(data);
        const GameDataBinary back = DecodeOk(EncodeOk(built));
        EXPECT_EQ(back.CurrentSceneName, built.CurrentSceneName);
        EXPECT_EQ(back.RespawnPoint, built.RespawnPoint);
        EXPECT_EQ(back.loadOutIndex, built.loadOutIndex);
        EXPECT_EQ(back.dirozLoadOutIndex, built.dirozLoadOutIndex);
        EXPECT_EQ(back.FaceRight, built.FaceRight);
        EXPECT_EQ(back.InventoryItemIds, built.InventoryItemIds);
        EXPECT_EQ(back.InventoryDocumentIds, built.InventoryDocumentIds);
        EXPECT_EQ(back.steps, built.steps);
        EXPECT_EQ(back.audioActives, built.audioActives);
        EXPECT_EQ(back.eventTriggers, built.eventTriggers);
        EXPECT_EQ(back.statueCurrentPattern, built.statueCurrentPattern);
        EXPECT_EQ(back.rotateHeadsCurrentPattern, built.rotateHeadsCurrentPattern);
        EXPECT_EQ(back.riddleStates, built.riddleStates);
        EXPECT_EQ(back.zedidGun, built.zedidGun);
        EXPECT_EQ(back.elevator, built.elevator);
        EXPECT_EQ(back.pendulumStage, built.pendulumStage);
        EXPECT_EQ(back.characterToUnlockedForGalleryMap, built.characterToUnlockedForGalleryMap);
        const std::string expected = core_test::ReadText(core_test::SaveFixture(c.dump));
        EXPECT_TRUE(core_test::SameDump(expected, SaveRecordDump::Dump(back))) << SaveRecordDump::Dump(back);
    }

}

// The mid-game file of the real implementation reads as the record of the
// same state, and the writer puts nested records inline, in its own library.
TEST(SaveRecord, TheRealMidGameFileIsTheRecordOfTheMidGameState) {
    testing_support::TestWorld world;
    core_test::Catalogue catalogue(world.world());
    game::GameData& data = *catalogue.state;
    core_test::SetMidGame(data);
    EXPECT_EQ(DecodeOk(core_test::ReadBytes(core_test::SaveFixture("midgame.data"))), GameDataBinary(data));

    nrbf::Result<nrbf::Value> graph = nrbf::Read(EncodeOk(GameDataBinary(data)));
    ASSERT_TRUE(graph.ok()) << graph.error();
    const nrbf::ClassInstance& root = *graph.value().AsInstance();
    EXPECT_EQ(root.library, SaveRecordCodec::kLibrary);
    for (const char* nested : {"riddleStates", "zedidGun", "elevator", "pendulumStage"})
        EXPECT_TRUE(root.Find(nested)->AsInstance()->valueType) << nested;
}

// Another writer may order members otherwise, use another library, write
// nested records as records of their own, give lists a longer backing array
// and leave null text: the reader goes by names.
TEST(SaveRecord, ReaderMatchesClassesAndMembersByName) {
    testing_support::TestWorld world;
    core_test::Catalogue catalogue(world.world());
    core_test::SetMidGame(*catalogue.state);
    const GameDataBinary expected(*catalogue.state);

    const std::string library = "SomeOtherGame, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
    nrbf::ClassInstance root = *SaveRecordCodec::ToValue(expected).AsInstance();
    root.library = library;
    std::reverse(root.members.begin(), root.members.end());
    for (nrbf::Member& m : root.members) {
        if (const nrbf::ClassInstance* nested = m.value.AsInstance(); nested && nested->className.starts_with("GameData+")) {
            nrbf::ClassInstance copy = *nested;
            copy.library = library;
            copy.valueType = false;
            std::rotate(copy.members.begin(), copy.members.begin() + 1, copy.members.end());
            m.value = nrbf::Value::Of(std::move(copy));
            m.type = nrbf::TypeInfo::Of(m.value);
        }
        if (m.name == "InventoryItemIds") {
            std::vector<nrbf::Value> items;
            for (const std::string& id : expected.InventoryItemIds) items.push_back(nrbf::Value::String(id));
            items.resize(8);  // capacity beyond the size: null slots
            nrbf::Value list = nrbf::GenericList::Make(nrbf::TypeNames::CoreQualified("System.String"),
                                                       nrbf::TypeInfo::String(), std::move(items));
            nrbf::ClassInstance sized = *list.AsInstance();
            for (nrbf::Member& lm : sized.members)
                if (lm.name == "_size") lm.value = nrbf::Value::Int32(static_cast<std::int32_t>(expected.InventoryItemIds.size()));
            m.value = nrbf::Value::Of(std::move(sized));
        }
        if (m.name == "CurrentSceneName") m.value = nrbf::Value();
    }
    nrbf::Result<std::vector<std::byte>> bytes = nrbf::Write(nrbf::Value::Of(std::move(root)));
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    GameDataBinary read = DecodeOk(bytes.value());
    EXPECT_EQ(read.CurrentSceneName, "");  // null text reads as empty
    read.CurrentSceneName = expected.CurrentSceneName;
    EXPECT_EQ(read, expected);
}

// A record that lacks a member, has one of another type, or is another class
// altogether is no save record.
TEST(SaveRecord, RecordsOfAnotherShapeDoNotRead) {
    const nrbf::ClassInstance good = *SaveRecordCodec::ToValue(GameDataBinary{}).AsInstance();
    struct Case {
        const char* what;
        void (*change)(nrbf::ClassInstance&);
        const char* error;
    };
    const Case cases[] = {
        {"another class", [](nrbf::ClassInstance& r) { r.className = "SettingsBinary"; }, "not a GameDataBinary"},
        {"a member missing",
         [](nrbf::ClassInstance& r) {
             std::erase_if(r.members, [](const nrbf::Member& m) { return m.name == "RespawnPoint"; });
         },
         "RespawnPoint is missing"},
        {"a member of another type",
         [](nrbf::ClassInstance& r) {
             for (nrbf::Member& m : r.members)
                 if (m.name == "FaceRight") m = {"FaceRight", nrbf::TypeInfo::String(), nrbf::Value::String("yes")};
         },
         "FaceRight is not a boolean"},
        {"a nested record missing",
         [](nrbf::ClassInstance& r) {
             for (nrbf::Member& m : r.members)
                 if (m.name == "zedidGun") m.value = nrbf::Value();
         },
         "zedidGun is not a GameData+Gun"},
        {"a nested member of another type",
         [](nrbf::ClassInstance& r) {
             for (nrbf::Member& m : r.members) {
                 if (m.name != "pendulumStage") continue;
                 nrbf::ClassInstance p = *m.value.AsInstance();
                 for (nrbf::Member& pm : p.members)
                     if (pm.name == "rightX") pm = {"rightX", nrbf::TypeInfo::Object(), nrbf::Value::Double(27.75)};
                 m.value = nrbf::Value::Of(std::move(p));
             }
         },
         "pendulumStage.rightX is not a single-precision float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nrbf::ClassInstance changed = good;
        c.change(changed);
        nrbf::Result<std::vector<std::byte>> bytes = nrbf::Write(nrbf::Value::Of(std::move(changed)));
        ASSERT_TRUE(bytes.ok()) << bytes.error();
        nrbf::Result<GameDataBinary> read = SaveRecordCodec::Decode(bytes.value());
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    }
}

// Every fixture cut at every offset, and with each byte changed, is either
// no save record or a valid one that writes back; never a crash, an
// out-of-bounds read or a runaway allocation (the sanitizer build checks).
TEST(SaveRecord, DamagedFilesReadAsUnreadableOrValid) {
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::vector<std::byte> original = core_test::ReadBytes(core_test::SaveFixture(std::string(name) + ".data"));
        ASSERT_FALSE(original.empty());
        int valid = 0;
        auto check = [&](const std::vector<std::byte>& bytes) {
            nrbf::Result<GameDataBinary> read = SaveRecordCodec::Decode(bytes);
            if (!read) {
                EXPECT_FALSE(read.error().empty());
                return;
            }
            ++valid;
            EXPECT_TRUE(SaveRecordCodec::Encode(read.value()).ok());
        };
        for (std::size_t cut = 0; cut < original.size(); ++cut)
            check(std::vector<std::byte>(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(cut)));
        // One change per byte, taking turns: inverted, zero, the largest
        // positive and the most negative byte, so that lengths, counts, ids
        // and record kinds all meet huge, empty and negative values.
        const std::byte values[] = {std::byte{0x00}, std::byte{0x7f}, std::byte{0x80}};
        for (std::size_t at = 0; at < original.size(); ++at) {
            std::vector<std::byte> changed = original;
            const std::byte value = values[at % 3];
            changed[at] = at % 4 == 3 || changed[at] == value ? ~changed[at] : value;
            check(changed);
        }
        // Changes inside flag arrays and texts still read: the test did reach valid records.
        EXPECT_GT(valid, 0);
    }
}

}  // namespace
