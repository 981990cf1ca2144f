// The save inspector on the fixtures: its dump, its rewrite, its exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "game/core/SaveRecordCodec.h"
#include "tests/game/core/CoreTestState.h"
#include "tests/support/TestWorld.h"

namespace {

// These tests run the built zedid-save program as a child process and judge it from outside: by
// its exit code, its standard output, its error text and the files it leaves behind. Tool() runs
// one command line and fills a ToolRun, while Quote() prepares each path for the shell. Within a
// test the runs share one error file, and each run overwrites it, so a message has to be read
// before the next run starts.
struct ToolRun {
    // Stays -1 when the pipe cannot be opened, so a failed launch never passes for an exit code
    // the tests expect.
    int exitCode = -1;
    std::string out;
};

// Runs the tool with arguments; stdout is captured, stderr goes to a file.
ToolRun Tool(const std::string& arguments, const std::filesystem::path& errFile) {
    // The arguments reach the shell as given, so callers quote their own paths.
    const std::string command = std::string(ZEDID_BINARY_DIR) + "/app/zedid-save " + arguments + " 2>'" +
                                errFile.string() + "'";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until the pipe is empty before pclose, so a long dump cannot leave the child blocked
    // on a full pipe. Appending by count also keeps zero bytes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so the code has to be extracted;
    // anything but a normal exit becomes -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Inside single quotes the shell leaves spaces and dollar signs alone. The path is not escaped, so
// it must hold no single quote.
std::string Quote(const std::filesystem::path& p) {
    std::string quoted = "'";
    quoted += p.string();
    quoted += '\'';
    return quoted;
}

TEST(ZedidSaveTool, DumpsAndRewritesTheFixturesAndRefusesWhatDoesNotRead) {
    ASSERT_TRUE(std::filesystem::exists(std::string(ZEDID_BINARY_DIR) + "/app/zedid-save"))
        << "build the zedid-save tool first";
    testing_support::TestWorld world;
    const std::filesystem::path dir = world.dataFolder();
    const std::filesystem::path err = dir / "stderr.txt";

    for (const char* name : {"newgame", "midgame", "midgame-inline"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path data = core_test::SaveFixture(std::string(name) + ".data");
        const std::string expected = core_test::ReadText(core_test::SaveFixture(std::string(name) + ".dump"));
        ToolRun dump = Tool("dump " + Quote(data), err);
        EXPECT_EQ(dump.exitCode, 0);
        EXPECT_TRUE(core_test::SameDump(expected, dump.out)) << dump.out;

        const std::filesystem::path rewritten = dir / (std::string(name) + ".rewritten");
        EXPECT_EQ(Tool("rewrite " + Quote(data) + " " + Quote(rewritten), err).exitCode, 0);
        // The rewritten file is compared through its dump, not its bytes, since a rewrite may lay
        // the same record out differently from the fixture.
        ToolRun again = Tool("dump " + Quote(rewritten), err);
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_TRUE(core_test::SameDump(expected, again.out)) << again.out;
    }

    const std::filesystem::path damaged = dir / "damaged.data";
    std::vector<std::byte> bytes = core_test::ReadBytes(core_test::SaveFixture("midgame.data"));
    bytes.resize(bytes.size() / 2);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tool opens it.
    std::ofstream(damaged, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
    struct Case {
        std::string arguments;
        int exitCode;
    };
    // A save that is damaged or absent gives 1, an unknown command 2. Only the former is held to
    // exactly one line of error text.
    for (const Case& c : {Case{"dump " + Quote(damaged), 1}, Case{"dump " + Quote(dir / "absent.data"), 1},
                          Case{"rewrite " + Quote(damaged) + " " + Quote(dir / "out.data"), 1},
                          Case{"frobnicate", 2}}) {
        SCOPED_TRACE(c.arguments);
        ToolRun run = Tool(c.arguments, err);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.empty());
        const std::string message = core_test::ReadText(err);
        EXPECT_FALSE(message.empty());
        if (c.exitCode == 1) {
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "out.data"));
}

// A save for any moment, from the dump form: `dump` then `make` gives the
// same bytes, a few lines give a new game with just those changed, and a
// line that does not read names itself.
TEST(ZedidSaveTool, MakeWritesTheRecordADumpDescribesOverTheNewGameValues) {
    testing_support::TestWorld world;
    const std::filesystem::path dir = world.dataFolder();
    const std::filesystem::path err = dir / "stderr.txt";
    // Returns the quoted path of the written file, ready for a command line, not the text.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return Quote(dir / name);
    };

    for (const char* name : {"newgame", "midgame", "midgame-inline"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path ours = dir / "ours.data", made = dir / "made.data";
        // The byte comparison below needs both files to come from the tool's own writer, so the
        // fixture is rewritten first.
        ASSERT_EQ(Tool("rewrite " + Quote(core_test::SaveFixture(std::string(name) + ".data")) + " " + Quote(ours), err).exitCode, 0);
        const std::string text = write("dump.txt", Tool("dump " + Quote(ours), err).out);
        ASSERT_EQ(Tool("make " + text + " " + Quote(made), err).exitCode, 0) << core_test::ReadText(err);
        EXPECT_EQ(core_test::ReadBytes(made), core_test::ReadBytes(ours));
    }

    ASSERT_EQ(Tool("make " + write("empty.txt", "") + " " + Quote(dir / "new.data"), err).exitCode, 0);
    std::string expected = Tool("dump " + Quote(dir / "new.data"), err).out;
    EXPECT_NE(expected.find("steps=len=200 set=[46,49,50]\n"), std::string::npos) << expected;
    // If a new-game value were absent from the dump, find would give npos and replace would throw,
    // so this also checks the starting values.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"CurrentSceneName=\"Telecabin\"", "CurrentSceneName=\"Cottage\""},
                                   {"zedidGun=9,12", "zedidGun=3,0"}})
        expected.replace(expected.find(from), from.size(), to);
    // The blank line must be accepted, and comparing whole dumps shows that no other member moved
    // from its new-game value.
    ASSERT_EQ(Tool("make " + write("two.txt", "zedidGun=3,0\n\nCurrentSceneName=\"Cottage\"\n") + " " + Quote(dir / "two.data"), err).exitCode, 0);
    EXPECT_EQ(Tool("dump " + Quote(dir / "two.data"), err).out, expected);

    // The first case has both a repeated name and a bad value, and the repetition is what gets
    // reported. In the steps case, index 7 lies outside a length of 5.
    const struct {
        const char* text;
        const char* says;
    } bad[] = {
        {"RespawnPoint=1\nRespawnPoint=x\n", "line 2: a second line for RespawnPoint"},
        {"RespawnPoint=x\n", "line 1: not a value of RespawnPoint: RespawnPoint=x"},
        {"Respawn=1\n", "line 1: no member \"Respawn\" in a save record"},
        {"FaceRight\n", "line 1: expected name=value"},
        {"steps=len=5 set=[7]\n", "line 1: not a value of steps"},
        {"zedidGun=9\n", "line 1: not a value of zedidGun"},
        {"CurrentSceneName=Telecabin\n", "line 1: not a value of CurrentSceneName"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        ToolRun run = Tool("make " + write("bad.txt", c.text) + " " + Quote(dir / "bad.data"), err);
        // Text that does not read gives 2, unlike the 1 for an unreadable save.
        EXPECT_EQ(run.exitCode, 2);
        const std::string message = core_test::ReadText(err);
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find(std::string("bad.txt: ") + c.says), std::string::npos) << message;
        EXPECT_FALSE(std::filesystem::exists(dir / "bad.data"));
    }
}

}  // namespace
