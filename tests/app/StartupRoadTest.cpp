// The real executable, headless, driven by scripted taps along the start-up
// road: logo, router, agreement, main menu, new game, brightness scene and
// the first scene; then a second run that continues the saved game.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/core/SaveAndLoadSystem.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
    // The scenes of the "scene loaded: " lines, in order.
    std::vector<std::string> loads;
};

GameRun RunZedid(const std::string& args) {
    std::string command = std::string(ZEDID_BINARY_DIR) + "/app/zedid " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string marker = "scene loaded: ";
    for (std::size_t at = run.output.find(marker); at != std::string::npos; at = run.output.find(marker, at + 1)) {
        std::size_t start = at + marker.size();
        run.loads.push_back(run.output.substr(start, run.output.find('\n', start) - start));
    }
    return run;
}

class StartupRoad : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("zedid-startup-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Script(const std::string& name, const std::string& lines) {
        std::filesystem::path file = dir / name;
        std::ofstream(file) << lines;
        return file.string();
    }
    GameRun Play(const std::string& script) {
        return RunZedid("--headless --data-dir " + (dir / "data").string() + " --input " + script);
    }

    std::filesystem::path dir;
};

TEST_F(StartupRoad, ANewPlayerAgreesStartsANewGameAndContinuesItOnTheNextRun) {
    // The logo takes its video (3 s), the notice (7 s) and the fade (1 s);
    // every later screen fades for 2 s.
    GameRun first = Play(Script("first.txt",
                            "12   drag 640 300 640 520 0.5   # scroll the agreement\n"
                            "13   tap-name Continue          # agree\n"
                            "16   tap-name New Start\n"
                            "19   tap-name Continue          # past the brightness screen\n"
                            "22.5 quit\n"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.loads, (std::vector<std::string>{"SpindrelLogo", "InBetween", "UserAgreement", "Main Menu",
                                                     "GamaCorrection", "Telecabin"}))
        << first.output;

    game::LoadResult save = game::SaveAndLoadSystem::ReadSaveFile(dir / "data" / "skarvel3.data");
    ASSERT_EQ(save.state, game::SaveFileState::Readable) << save.error;
    EXPECT_EQ(save.record->CurrentSceneName, "Telecabin");
    ASSERT_GT(save.record->steps.size(), 50u);
    EXPECT_TRUE(save.record->steps[46] && save.record->steps[49] && save.record->steps[50]);
    EXPECT_EQ(save.record->zedidGun.numberOfBullets, 9);

    GameRun second = Play(Script("second.txt",
                             "12 tap-name Continue\n"
                             "15 quit\n"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.loads, (std::vector<std::string>{"SpindrelLogo", "InBetween", "Main Menu", "Telecabin"}))
        << second.output;
}

}  // namespace
