/*
 * Checks that values set through the static SettingsStore calls reach later worlds through one
 * JSON file, and that a file which can't be used counts as empty instead of stopping the game. The
 * fixture gives each test its own folder and a caught log; NewWorld builds a world with the
 * standard modules on that folder, and the static calls then work without being handed it. Tests
 * play several runs by making worlds in turn. How a world ends matters: Shutdown writes values not
 * yet saved, plain destruction does not.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/SettingsStore.h"
#include "engine/setup/EngineSetup.h"

using namespace engine;

namespace {

// Worlds made one after another on one data folder, as runs of the game
// are; the log is caught to count warnings.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter separates tests within one process and the process id separates test
        // programs running at once, so no two share a settings file.
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("zedid-settings-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can come round again, so a folder left by a run that broke off is cleared
        // first; a stale settings file would spoil the tests that expect none.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The sink holds a pointer to this fixture, so TearDown must take it off before the
        // fixture is destroyed.
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink({});
        std::error_code ec;
        // The error_code form keeps a failed clean-up from throwing out of TearDown.
        std::filesystem::remove_all(folder, ec);
    }
    std::unique_ptr<World> NewWorld() {
        WorldOptions options;
        options.dataFolder = folder;
        auto world = std::make_unique<World>(options);
        InstallStandardModules(*world, EngineConfig{});
        return world;
    }
    std::filesystem::path file() const { return folder / SettingsFile::kFileName; }
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // world made next reads them. Binary mode keeps them exactly as given.
    void WriteFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string ReadFile() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path folder;
    std::vector<std::string> warnings;
};

TEST_F(SettingsStoreTest, ValuesSurviveANewWorldWhenSavedOrWhenTheWorldEndsNormally) {
    {
        auto world = NewWorld();
        EXPECT_FALSE(SettingsStore::HasKey("agreed"));
        EXPECT_EQ(SettingsStore::GetInt("mvolume", 1000), 1000);
        SettingsStore::SetInt("agreed", 1);
        SettingsStore::SetFloat("bright", 1.25f);
        ASSERT_TRUE(SettingsStore::Save());
        SettingsStore::SetInt("mvolume", 500);  // stored without a save, as the settings panel does
        // Writes the unsaved 500. Without this call the next world would read the fallback 1000
        // for "mvolume".
        world->Shutdown();
    }
    {
        auto world = NewWorld();
        EXPECT_EQ(SettingsStore::GetInt("agreed"), 1);
        EXPECT_EQ(SettingsStore::GetFloat("bright", 1), 1.25f);
        EXPECT_EQ(SettingsStore::GetInt("mvolume", 1000), 500);
        SettingsStore::SetInt("svolume", 250);  // this world ends abnormally: never written
    }
    {
        auto world = NewWorld();
        EXPECT_FALSE(SettingsStore::HasKey("svolume"));
        EXPECT_TRUE(SettingsStore::HasKey("mvolume"));
    }
    // The exact text is compared, so key order, indentation and the final newline all count. 1.25
    // has an exact binary form, which is why it prints in short and compares equal as a float.
    EXPECT_EQ(ReadFile(), "{\n  \"agreed\": 1,\n  \"bright\": 1.25,\n  \"mvolume\": 500\n}\n");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsStoreTest, ADamagedFileReadsAsEmptyWithOneLogLineAndIsKeptAsideWhenTheNextSaveReplacesIt) {
    // Two ways to be damaged: the first two texts are not JSON at all, while the last two are
    // valid JSON whose top level is an array or a string instead of an object.
    for (const std::string damaged : {"{\"agreed\": 1,", "\x01garbage", "[1, 2]", "\"agreed\""}) {
        WriteFile(damaged);
        warnings.clear();
        auto world = NewWorld();
        EXPECT_FALSE(SettingsStore::HasKey("agreed")) << damaged;
        EXPECT_EQ(SettingsStore::GetInt("agreed", 7), 7);
        EXPECT_EQ(warnings.size(), 1u) << damaged;
        SettingsStore::SetInt("agreed", 1);
        ASSERT_TRUE(SettingsStore::Save());
        SettingsStore::SetInt("agreed", 2);
        // If this save also put the old file aside, number 1 would hold the whole file with
        // "agreed" 1 and the comparison below would fail.
        ASSERT_TRUE(SettingsStore::Save());  // the file is whole now: nothing more is kept
        std::ifstream kept(KeptAsideName(file(), 1), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
        auto next = NewWorld();
        EXPECT_EQ(SettingsStore::GetInt("agreed"), 2) << damaged;
    }
    // The three latest damaged files are kept; the first is dropped.
    EXPECT_TRUE(std::filesystem::exists(KeptAsideName(file(), 3)));
    // Four rounds each put one file aside. Number 1 is the newest, so the older ones move up and
    // the fourth place is never filled.
    EXPECT_FALSE(std::filesystem::exists(KeptAsideName(file(), 4)));
}

// A FIFO would hang the read and a folder used to be read as a file of
// unbounded size: either is no settings, logged once, and the game goes on.
TEST_F(SettingsStoreTest, AFolderOrAFifoInTheFilesPlaceIsNoSettingsAndNeverBlocks) {
    for (const char* kind : {"folder", "fifo"}) {
        // The second round finds the folder from the first, or whatever the save left there, and
        // mkfifo fails on a name that exists.
        std::filesystem::remove_all(file());
        if (std::string(kind) == "folder") std::filesystem::create_directory(file());
        else ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
        warnings.clear();
        auto world = NewWorld();
        EXPECT_FALSE(SettingsStore::HasKey("agreed")) << kind;
        EXPECT_EQ(SettingsStore::GetInt("agreed", 7), 7) << kind;
        // Counted before the save below, which may log warnings of its own. It is an ASSERT
        // because the next line indexes the first entry.
        ASSERT_EQ(warnings.size(), 1u) << kind;
        EXPECT_NE(warnings[0].find("settings.json"), std::string::npos) << warnings[0];
        SettingsStore::SetInt("agreed", 1);
        SettingsStore::Save();  // may fail over a folder; must not throw or block
    }
}

TEST_F(SettingsStoreTest, AValueOfTheWrongKindReadsAsMissing) {
    // The first three values are neither int nor float, and 99999999999 is beyond the 2147483647 a
    // 32-bit int can hold.
    WriteFile(R"({"agreed": "yes", "bright": true, "svolume": {"v": 1}, "mvolume": 500, "gamma": 1.5,
                  "huge": 99999999999, "whole": 2.0})");
    auto world = NewWorld();
    struct Case {
        const char* key;
        bool has;
        int asInt;      // GetInt with fallback -1
        float asFloat;  // GetFloat with fallback -1
    };
    // The fallback -1 is stored under no key, so reading it back means "not of this kind". HasKey
    // is true for either number kind: "gamma" exists, yet GetInt gives -1 for it.
    const Case cases[] = {
        {"agreed", false, -1, -1}, {"bright", false, -1, -1}, {"svolume", false, -1, -1},
        {"huge", false, -1, -1},   {"mvolume", true, 500, -1}, {"gamma", true, -1, 1.5f},
        {"whole", true, -1, 2.0f},  // a float that happens to be whole stays a float
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsStore::HasKey(c.key), c.has) << c.key;
        EXPECT_EQ(SettingsStore::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(SettingsStore::GetFloat(c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(SettingsStore::TryGetInt(c.key).value_or(-1), c.asInt) << c.key;
        EXPECT_EQ(SettingsStore::TryGetFloat(c.key).value_or(-1), c.asFloat) << c.key;
    }
    // One warning for each of the four unusable values, although the loop asks for each key five
    // times. Asking for an int as a float, or the reverse, adds none.
    EXPECT_EQ(warnings.size(), 4u);
    SettingsStore::SetFloat("whole", 3.0f);
    SettingsStore::SetFloat("nan", std::nanf(""));  // refused: would damage the file
    ASSERT_TRUE(SettingsStore::Save());
    auto next = NewWorld();
    EXPECT_EQ(SettingsStore::GetFloat("whole"), 3.0f);
    // The kind must survive the file: a whole float such as 3.0 has to be written so that it reads
    // back as a float, not as the int 3.
    EXPECT_EQ(SettingsStore::GetInt("whole", -1), -1);
    EXPECT_FALSE(SettingsStore::HasKey("nan"));
}

// No world is made here, so the static calls have no store to reach and must cope with Current()
// being null.
TEST_F(SettingsStoreTest, WithoutAWorldReadsGiveTheFallbackAndWritesDoNothing) {
    EXPECT_EQ(SettingsStore::Current(), nullptr);
    SettingsStore::SetInt("agreed", 1);
    EXPECT_FALSE(SettingsStore::HasKey("agreed"));
    EXPECT_EQ(SettingsStore::GetFloat("bright", 1), 1.0f);
    EXPECT_FALSE(SettingsStore::TryGetInt("agreed").has_value());
    EXPECT_FALSE(SettingsStore::Save());
}

}  // namespace
