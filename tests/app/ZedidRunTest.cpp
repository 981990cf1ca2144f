// Runs the real executable headless, as a player's machine would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunZedid(const std::string& args) {
    std::string command = std::string(ZEDID_BINARY_DIR) + "/app/zedid " + args + " 2>&1";
    RunResult run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string TempDataDir() {
    auto dir = std::filesystem::temp_directory_path() / ("zedid-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(ZedidExecutable, RunsHeadlessForASecondOnTheBundledContent) {
    RunResult run = RunZedid("--headless --seconds 1 --data-dir " + TempDataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scene loaded: "), std::string::npos) << run.output;
}

TEST(ZedidExecutable, BadCommandLinesExitWithCodeTwoAndOneLine) {
    const char* cases[] = {"--bogus", "--seconds", "--frames x", "--content /nonexistent/zedid-content"};
    for (const char* args : cases) {
        RunResult run = RunZedid(std::string("--headless ") + args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << args << "\n" << run.output;
    }
}

}  // namespace
