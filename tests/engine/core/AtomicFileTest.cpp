// Reading only what is a regular file, and writes that never share a
// temporary file.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"

namespace {

using engine::FileReadState;

// Gives each test an empty folder. The name depends on the process alone, so tests run in one
// process reuse it and SetUp has to clear it first.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("zedid-atomic-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(AtomicFileTest, OnlyARegularFileWithinTheLimitIsReadAndNothingBlocks) {
    // The stream is a temporary, closed at the end of the statement, so all 12 bytes are on disk
    // before the reads.
    std::ofstream(dir / "plain") << "twelve bytes";
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);  // no writer: a blocking open would hang here
    // A link to itself, which can never be resolved.
    std::filesystem::create_symlink("loop", dir / "loop");
    std::filesystem::create_symlink("plain", dir / "link");
    // A limit of 11 is one byte short of the plain file and gives TooLarge. The link to it is
    // followed and reads like the file itself.
    const struct {
        const char* name;
        std::size_t limit;
        FileReadState state;
    } cases[] = {
        {"plain", 100, FileReadState::Read},       {"link", 100, FileReadState::Read},
        {"plain", 11, FileReadState::TooLarge},    {"missing", 100, FileReadState::Absent},
        {"folder", 100, FileReadState::NotRegular}, {"fifo", 100, FileReadState::NotRegular},
        {"loop", 100, FileReadState::Failed},
    };
    for (const auto& c : cases) {
        engine::FileRead read = engine::ReadRegularFile(dir / c.name, c.limit);
        EXPECT_EQ(read.state, c.state) << c.name << ": " << read.error;
        EXPECT_EQ(read.bytes.size(), c.state == FileReadState::Read ? 12u : 0u) << c.name;
        // A missing file is an ordinary answer and carries no error text; the other failures have
        // to explain themselves.
        EXPECT_EQ(read.error.empty(), c.state == FileReadState::Read || c.state == FileReadState::Absent) << c.name;
    }
}

TEST_F(AtomicFileTest, AWriteLeavesOnlyTheTargetAndSweepsTemporariesThatDeadWritersLeft) {
    const std::filesystem::path target = dir / "save";
    // One left by a writer killed long ago, one by a writer that may still be at work.
    const std::filesystem::path stale = dir / "save.tmp.0000000000000001", fresh = dir / "save.tmp.0000000000000002";
    std::ofstream(stale) << "half";
    std::ofstream(fresh) << "half";
    // Only age tells the two leftovers apart: this one is set back an hour and gets swept, the
    // other was written just now and has to stay.
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(target, std::string("whole"), &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_EQ(engine::ReadRegularFile(target).bytes.size(), 5u);
}

}  // namespace
