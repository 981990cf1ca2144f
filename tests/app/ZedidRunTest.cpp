// Runs the real executable headless, as a player's machine would, and as a
// careless or hostile user would: bad options, damaged content, signals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

namespace {

struct RunResult {
    int exitCode;
    std::string output;
    int lines() const { return static_cast<int>(std::count(output.begin(), output.end(), '\n')); }
    // Lines that are not the run's own "[info] ..." news.
    int faultLines() const {
        int n = 0;
        for (std::size_t at = 0; at < output.size(); at = output.find('\n', at) + 1) {
            if (output.compare(at, 7, "[info] ") != 0) ++n;
            if (output.find('\n', at) == std::string::npos) break;
        }
        return n;
    }
};

std::string Zedid() { return std::string(ZEDID_BINARY_DIR) + "/app/zedid"; }

// User and system CPU a running child has used so far, from /proc.
double CpuSecondsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), {});
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) user = std::stoull(field);
        if (index == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

bool WaitForFileToContain(const std::string& path, const std::string& text, std::chrono::seconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < giveUp) {
        std::ifstream in(path);
        const std::string content((std::istreambuf_iterator<char>(in)), {});
        if (content.find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// `args` go through the shell, so they may carry quotes and an `env` prefix.
RunResult RunZedid(const std::string& args, const std::string& prefix = "") {
    std::string command = prefix + Zedid() + " " + args + " 2>&1";
    RunResult run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ZedidExecutable : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("zedid-run-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Data() const { return (dir / "data").string(); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = dir / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::filesystem::path dir;
};

TEST_F(ZedidExecutable, RunsHeadlessForASecondOnTheBundledContent) {
    RunResult run = RunZedid("--headless --developer --seconds 1 --data-dir " + Data());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scene loaded: "), std::string::npos) << run.output;
}

TEST_F(ZedidExecutable, TheInventorySamplesPlayFromScriptedInput) {
    const std::string fixtures = std::string(ZEDID_FIXTURES_DIR) + "/input/";
    const struct {
        const char* script;
        std::vector<const char*> screenshots;
    } runs[] = {
        {"inventory-combine.txt", {"inventory-added.png", "inventory-combined.png"}},
        {"inventory-notebook.txt", {"notebook-reader.png", "notebook-photo-taken.png"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.script);
        RunResult run = RunZedid("--headless --scene \"Inventory Samples\" --input " + fixtures + r.script +
                                     " --data-dir " + Data(),
                                 "cd " + dir.string() + " && ");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.faultLines(), 0) << run.output;
        for (const char* png : r.screenshots) EXPECT_TRUE(std::filesystem::exists(dir / png)) << png;
    }
}

TEST_F(ZedidExecutable, BadCommandLinesExitWithCodeTwoAndOneLine) {
    const std::string input = Write("bad-input.txt", "0.5 tap 1\n").string();
    const std::string await = Write("await.txt", "0 await Nobody 0.2\n").string();
    const struct {
        std::string args;
        int code;
        const char* says;
        std::string prefix;
    } cases[] = {
        {"--bogus", 2, "unknown option --bogus", ""},
        {"--seconds", 2, "--seconds needs", ""},
        {"--frames x", 2, "--frames needs", ""},
        {"--seconds nan", 2, "--seconds needs", ""},
        {"--seconds inf", 2, "--seconds needs", ""},
        {"--seconds 1e300", 2, "--seconds needs", ""},
        {"--seconds ' 1'", 2, "--seconds needs", ""},
        {"--fixed-dt nan", 2, "--fixed-dt needs", ""},
        {"--fixed-dt 1e-300", 2, "--fixed-dt needs", ""},
        {"--fixed-dt 0", 2, "--fixed-dt needs", ""},
        {"--scene ''", 2, "--scene needs a scene name", ""},
        {"--seconds \"$(printf '1\\n2')\"", 2, "not 1?2", ""},
        {"--content /nonexistent/zedid-content", 2, "no content folder", ""},
        {"--scene Nowhere --seconds 1 --data-dir " + Data(), 2, "no scene named \"Nowhere\"", ""},
        {"--input " + dir.string() + " --seconds 1 --data-dir " + Data(), 2, "is a folder, not a file", ""},
        {"--input " + dir.string() + "/none.txt --seconds 1 --data-dir " + Data(), 2, "no such file", ""},
        // Without a display the run goes headless, and says so only once it really starts.
        {"--input " + input + " --data-dir " + Data(), 2, "bad-input.txt:1: tap expects 2 numbers",
         "env -u DISPLAY -u WAYLAND_DISPLAY "},
        {"--continue --seconds 1 --data-dir " + Data(), 2, "--continue: no readable save at", ""},
        {"--input " + await + " --data-dir " + Data(), 3, "await.txt:1: no active object \"Nobody\" after 0.2 seconds", ""},
        {"--seconds 0.1 --screenshot " + dir.string() + "/no/such/folder/shot.png --data-dir " + Data(), 1,
         "screenshot", ""},
    };
    for (const auto& c : cases) {
        RunResult run = RunZedid((c.prefix.empty() ? "--headless " : "") + c.args, c.prefix);
        EXPECT_EQ(run.exitCode, c.code) << c.args << "\n" << run.output;
        EXPECT_EQ(run.faultLines(), 1) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
}

// --continue reads the save as the menu's Continue does and starts in its
// scene, or in --scene's.
TEST_F(ZedidExecutable, ContinueStartsInTheSavedSceneOrInTheOneAskedFor) {
    const std::string save = (dir / "data" / "skarvel3.data").string();
    const std::string tool = std::string(ZEDID_BINARY_DIR) + "/app/zedid-save make ";
    auto make = [&](const std::string& scene) {
        const std::string text = Write("save.txt", "CurrentSceneName=\"" + scene + "\"\nRespawnPoint=1\n").string();
        ASSERT_EQ(std::system((tool + text + " " + save).c_str()), 0);
    };
    auto firstLoad = [](const RunResult& run) {
        const std::string marker = "scene loaded: ";
        const auto at = run.output.find(marker);
        return at == std::string::npos ? std::string() : run.output.substr(at + marker.size(), run.output.find('\n', at) - at - marker.size());
    };
    make("Telecabin");
    RunResult run = RunZedid("--headless --continue --seconds 0.5 --data-dir " + Data());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(firstLoad(run), "Telecabin") << run.output;
    run = RunZedid("--headless --continue --scene GamaCorrection --seconds 0.5 --data-dir " + Data());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(firstLoad(run), "GamaCorrection") << run.output;

    make("Mansion-Lost-Wing");
    run = RunZedid("--headless --continue --seconds 0.5 --data-dir " + Data());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(run.output, "zedid: --continue: the save's scene \"Mansion-Lost-Wing\" is not in the build list\n");
}

// Each kind of damage is found when the game starts, whatever scene it
// starts in, and named by its file inside the content folder.
TEST_F(ZedidExecutable, DamagedContentStopsTheStartWithCodeOneNamingTheFileAndPath) {
    const std::filesystem::path source = std::filesystem::path(ZEDID_SOURCE_DIR) / "content";
    auto replace = [](const std::filesystem::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary) << text;
    };
    auto nested = [](int depth) {
        std::string json = R"({"objects": [)";
        for (int i = 0; i < depth; ++i) json += i + 1 < depth ? R"({"name": "n", "children": [)" : R"({"name": "n"})";
        for (int i = 1; i < depth; ++i) json += "]}";
        return json + "]}";
    };
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
        const char* says;
    } cases[] = {
        {"a sound that does not decode", [](auto& c) { std::ofstream(c / "audio/ui-click.wav") << "garbage"; },
         "audio/ui-click.wav: /: WAV does not decode"},
        {"an item of an unknown type",
         [&](auto& c) { replace(c / "resources/items/Battery.asset.json", "\"InventoryItem\"", "\"InventoryItemX\""); },
         "resources/items/Battery.asset.json: /$type: unknown type"},
        {"the game state with a wrong type",
         [&](auto& c) { replace(c / "resources/GameData.asset.json", "\"RespawnPoint\": 0", "\"RespawnPoint\": \"x\""); },
         "resources/GameData.asset.json: /RespawnPoint: expected an integer"},
        {"no game state", [](auto& c) { std::filesystem::remove(c / "resources/GameData.asset.json"); },
         "resources/GameData: /: missing"},
        {"a missing mixer group",
         [&](auto& c) { replace(c / "resources/AudioData.asset.json", "MusicMixer/Music", "MusicMixer/Nope"); },
         "resources/AudioData.asset.json: /bgmMixer: no asset"},
        {"a camera size past a float",
         [&](auto& c) { replace(c / "scenes/Telecabin.scene.json", "\"orthographicSize\": 4.5", "\"orthographicSize\": 1e308"); },
         "scenes/Telecabin.scene.json: /objects/0/components/0/orthographicSize: the number 1e+308 is out of range"},
        {"an empty build list", [](auto& c) { std::ofstream(c / "build.json") << R"({"scenes": []})"; },
         "build.json: /scenes: the build list names no scene"},
        {"no build list", [](auto& c) { std::filesystem::remove(c / "build.json"); }, "build.json: /: cannot be read"},
        {"a scene file that is a folder",
         [](auto& c) {
             std::filesystem::remove(c / "scenes/Telecabin.scene.json");
             std::filesystem::create_directory(c / "scenes/Telecabin.scene.json");
         },
         "scenes/Telecabin.scene.json: /: is a folder"},
        {"a scene file that is a loop of links",
         [](auto& c) {
             std::filesystem::remove(c / "scenes/Telecabin.scene.json");
             std::filesystem::create_symlink("Telecabin.scene.json", c / "scenes/Telecabin.scene.json");
         },
         "scenes/Telecabin.scene.json: /: is a loop of symbolic links"},
        {"a scene nested 20,000 deep", [&](auto& c) { std::ofstream(c / "scenes/Deep.scene.json") << nested(20000); },
         "scenes/Deep.scene.json: /objects/0/children/0/children/0"},
        {"a video of negative length",
         [&](auto& c) { replace(c / "frontend/logo-video.asset.json", "\"length\": 3", "\"length\": -3"); },
         "frontend/logo-video.asset.json: /length"},
        {"a video frame outside the content",
         [&](auto& c) { replace(c / "frontend/logo-video.asset.json", "\"frontend/logo-0\"", "\"../../etc/passwd\""); },
         "frontend/logo-video.asset.json: /frames/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path content = dir / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(source, content, std::filesystem::copy_options::recursive);
        c.damage(content);
        // Started in the scene a player reaches last, so only the check at start can see the damage.
        RunResult run = RunZedid("--headless --scene UserAgreement --seconds 1 --content " + content.string() +
                                 " --data-dir " + Data());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(run.lines(), 1) << run.output;
        EXPECT_NE(run.output.find(std::string("zedid: authored data error: ") + c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(content.string()), std::string::npos) << "names the file by its full path";
    }
}

// A headless run with nothing to end it goes at the frame rate until
// Ctrl-C or SIGTERM, and ends as on quit: exit 0, settings written.
TEST_F(ZedidExecutable, WithoutAnEndItPacesItselfAndStopsOnSigintOrSigtermAsOnQuit) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        std::filesystem::remove_all(dir / "data");
        const std::string log = (dir / "log.txt").string();
        // Gone before the child starts, so the last run's lines are never read as this one's.
        std::filesystem::remove(log);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::freopen(log.c_str(), "w", stderr);
            const std::string data = Data(), zedid = Zedid();
            // The router stores "agreed" = 0 without writing it: only a shutdown writes it.
            ::execl(zedid.c_str(), zedid.c_str(), "--headless", "--scene", "InBetween", "--data-dir", data.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The start-up (the content check, under the sanitizers too) and the
        // router's load of the agreement cost CPU of their own: pacing is
        // measured once the agreement has loaded and settled, over two
        // seconds of its frames.
        const bool started = WaitForFileToContain(log, "scene loaded: UserAgreement", std::chrono::seconds(30));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double cpuAtStart = CpuSecondsOf(pid);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double cpuOfFrames = CpuSecondsOf(pid) - cpuAtStart;
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        std::ifstream in(log);
        const std::string output((std::istreambuf_iterator<char>(in)), {});
        ASSERT_TRUE(started) << output;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        // A run that spins takes all of a core it gets; even on a loaded
        // machine that is far more than a quarter of the two seconds.
        EXPECT_LT(cpuOfFrames, 0.5) << "seconds of CPU in 2 s of frames: it did not pace itself";
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n') - std::count(output.begin(), output.end(), '['), 0)
            << output;
        EXPECT_NE(output.find("press Ctrl-C"), std::string::npos) << output;
        std::ifstream settings(dir / "data" / "settings.json");
        const std::string stored((std::istreambuf_iterator<char>(settings)), {});
        EXPECT_NE(stored.find("\"agreed\": 0"), std::string::npos) << stored;
    }
}

// The riddle corridor's script: the keypad's code opens its door, the
// chest's two-thumb pick is played by two touch drags at once, and its key
// goes into the inventory.
TEST_F(ZedidExecutable, TheRiddleCorridorScriptOpensTheKeypadDoorAndPicksTheChest) {
    const std::string script = std::string(ZEDID_SOURCE_DIR) + "/tests/riddles/corridor.input";
    RunResult run = RunZedid("--headless --scene RiddleCorridor --input '" + script + "' --data-dir " + Data(),
                             "cd '" + dir.string() + "' && ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no active object"), std::string::npos) << "every tap found its object: " << run.output;
    std::string error;
    std::unique_ptr<engine::Texture> image = engine::DecodeImageFile(dir / "corridor-door.png", error);
    ASSERT_TRUE(image) << error;
    // The middle of the door, beside the hero at the keypad: the open doorway
    // is near black, the closed door brown.
    const std::uint8_t* pixel = image->row(image->height() / 2 - 60) + 4 * (image->width() / 2 + 40);
    EXPECT_LT(pixel[0], 30) << "the door is still closed";
    EXPECT_LT(pixel[1], 30);
    // Picked, the chest has hidden its lock pick: where the left knob rests
    // the panel's dark backdrop shows.
    image = engine::DecodeImageFile(dir / "corridor-chest.png", error);
    ASSERT_TRUE(image) << error;
    const std::uint8_t* knob = image->row(image->height() / 2 + 60) + 4 * (image->width() / 2 - 320);
    EXPECT_LT(knob[0], 60) << "the lock pick is still shown";
    // Taken, the key is the first slot of the inventory's slot row; the
    // second slot stays empty.
    image = engine::DecodeImageFile(dir / "corridor-item.png", error);
    ASSERT_TRUE(image) << error;
    const std::uint8_t* key = image->row(250) + 4 * 164;
    EXPECT_NEAR(key[0], 0xD9, 8) << "no key in the first slot";
    EXPECT_NEAR(key[1], 0xC4, 8);
    EXPECT_NEAR(key[2], 0x8A, 8);
    const std::uint8_t* empty = image->row(224) + 4 * 300;
    EXPECT_NEAR(empty[0], 154, 8);
}

// Each screen of the riddle corridor opens from its object's riddle
// interaction and closes by its own button: a close button exists only on
// an open screen, so every close tap found is a screen opened.
TEST_F(ZedidExecutable, TheRiddleCorridorScreensOpenFromTheirObjectsAndClose) {
    const std::string script = std::string(ZEDID_SOURCE_DIR) + "/tests/riddles/corridor-screens.input";
    RunResult run = RunZedid("--headless --scene RiddleCorridor --input '" + script + "' --data-dir " + Data(),
                             "cd '" + dir.string() + "' && ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no active object"), std::string::npos) << "a screen did not open: " << run.output;
    for (const char* screen : {"Barred-Door-Lock", "Hand-Print-Plate", "Book-Shelf", "Wall-Clocks", "Locker-Dial",
                               "Gramophone-Crank", "Safe-Door", "Fuse-Box", "Vent", "Piano-Lid"})
        EXPECT_TRUE(std::filesystem::exists(dir / (std::string("screen-") + screen + ".png"))) << screen;
}

// The world samples' scripted runs. In the prop room the hero walks into the
// chainsaw trap and waits: the saw ends at its end point and the clock holds
// 00:00 in red. In the ritual room the whole ritual is played: the candles
// end out and the door the ritual opens stands open.
TEST_F(ZedidExecutable, TheWorldSampleScriptsRunTheChainsawTrapAndTheCandleRitual) {
    const struct {
        const char* scene;
        const char* script;
        const char* screenshot;
    } runs[] = {
        {"PropsAndTraps", "props-chainsaw.input", "props-chainsaw.png"},
        {"RitualRoom", "ritual-room.input", "ritual-done.png"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.scene);
        const std::string script = std::string(ZEDID_SOURCE_DIR) + "/tests/world/" + r.script;
        RunResult run = RunZedid(std::string("--headless --scene ") + r.scene + " --input '" + script + "' --data-dir " + Data(),
                                 "cd '" + dir.string() + "' && ");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("no active object"), std::string::npos) << "every tap found its object: " << run.output;
        std::string error;
        std::unique_ptr<engine::Texture> image = engine::DecodeImageFile(dir / r.screenshot, error);
        ASSERT_TRUE(image) << error;
        // Colours drawn only by the parts the run must end with (or without).
        const auto count = [&](std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
            int n = 0;
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x) {
                    const std::uint8_t* p = image->row(y) + 4 * x;
                    if (std::abs(p[0] - red) < 8 && std::abs(p[1] - green) < 8 && std::abs(p[2] - blue) < 8) ++n;
                }
            return n;
        };
        if (std::string(r.scene) == "PropsAndTraps") {
            EXPECT_GT(count(0xE0, 0x40, 0x40), 50) << "the clock's digits are lit in bad";
            EXPECT_EQ(count(0x40, 0xE0, 0x40), 0) << "no digit in ok";
            EXPECT_EQ(count(0xE0, 0xC0, 0x40), 0) << "no digit in warning";
            // The saw's own colour, all of it near the right edge where its end point is.
            int saw = 0, short_of_the_end = 0;
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x) {
                    const std::uint8_t* p = image->row(y) + 4 * x;
                    if (std::abs(p[0] - 0xD0) < 8 && std::abs(p[1] - 0x60) < 8 && std::abs(p[2] - 0x60) < 8) {
                        ++saw;
                        if (x < image->width() * 3 / 4) ++short_of_the_end;
                    }
                }
            EXPECT_GT(saw, 100) << "the saw is not in the picture";
            EXPECT_EQ(short_of_the_end, 0) << "the saw stopped short of its end";
        } else {
            EXPECT_EQ(count(0xFF, 0xB0, 0x30), 0) << "a candle still burns";
            EXPECT_GT(count(0x10, 0x10, 0x10), 500) << "the door is not open";
            EXPECT_EQ(count(0x5A, 0x3A, 0x22), 0) << "the closed door still shows";
        }
    }
}

// The board room's script: the picture slid home and its missing tile
// dragged in, both gems in the stone hand, which opens on its key.
TEST_F(ZedidExecutable, TheBoardRoomScriptFinishesThePictureAndOpensTheHand) {
    const std::string script = std::string(ZEDID_SOURCE_DIR) + "/tests/riddles/boardroom.input";
    RunResult run = RunZedid("--headless --scene BoardRoom --input '" + script + "' --data-dir " + Data(),
                             "cd '" + dir.string() + "' && ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.faultLines(), 0) << run.output;
    std::string error;
    std::unique_ptr<engine::Texture> image = engine::DecodeImageFile(dir / "boardroom-hand.png", error);
    ASSERT_TRUE(image) << error;
    // Near a colour: labels and edges are drawn over some pixels.
    auto near = [&](int x, int y, std::array<int, 3> want) {
        const std::uint8_t* p = image->row(y) + 4 * x;
        for (int c = 0; c < 3; ++c)
            if (std::abs(p[c] - want[c]) > 24) return false;
        return true;
    };
    // The scene copy, left of the hand's screen: its middle holds the tile
    // slid there and its corner the missing tile, so it is whole.
    EXPECT_TRUE(near(190, 295, {0xB0, 0x8A, 0x70})) << "the middle of the picture";
    EXPECT_TRUE(near(240, 345, {0x5A, 0x74, 0xA6})) << "the missing tile in the scene copy";
    // The hand's screen shows the open hand and, on it, the key.
    EXPECT_TRUE(near(900, 305, {0xD9, 0xC4, 0x8A})) << "the key";
    EXPECT_TRUE(near(960, 450, {0xB0, 0xAC, 0x9E})) << "the open hand";
}

// The board room's picture quiz, on a fixed seed: the lever opens it, six
// right taps win it (each set shown once, so no second pass ran), and its
// stand-in script opens the door beside it.
TEST_F(ZedidExecutable, TheBoardRoomQuizIsWonOnAFixedSeedAndOpensItsDoor) {
    const std::string script = std::string(ZEDID_SOURCE_DIR) + "/tests/riddles/board-quiz.input";
    RunResult run = RunZedid("--headless --scene BoardRoom --seed 11 --log-level debug --input '" + script +
                                 "' --data-dir " + Data(),
                             "cd '" + dir.string() + "' && ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Run at debug level for the quiz's own lines: no warning or error among them.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no active object"), std::string::npos) << "every tap found its object: " << run.output;
    std::size_t sets = 0;
    for (std::size_t at = run.output.find("a set shown"); at != std::string::npos;
         at = run.output.find("a set shown", at + 1))
        ++sets;
    EXPECT_EQ(sets, 6u) << run.output;
    std::string error;
    std::unique_ptr<engine::Texture> image = engine::DecodeImageFile(dir / "board-quiz-door.png", error);
    ASSERT_TRUE(image) << error;
    // The quiz door's middle: the open doorway is near black, the closed
    // door brown.
    const std::uint8_t* pixel = image->row(415) + 4 * 1048;
    EXPECT_LT(pixel[0], 30) << "the quiz door is still closed";
    EXPECT_LT(pixel[1], 30);
}

}  // namespace
