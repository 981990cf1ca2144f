// The real executable, headless, driven by scripted taps along the start-up
// road: logo, router, agreement, main menu, new game, brightness scene and
// the first scene; then a second run that continues the saved game.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "game/core/SaveAndLoadSystem.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
    // The scenes of the "scene loaded: " lines, in order.
    std::vector<std::string> loads;
};

// Runs in `folder` when one is given, where a script's screenshots land.
GameRun RunZedid(const std::string& args, const std::filesystem::path& folder = {}) {
    std::string command = std::string(ZEDID_BINARY_DIR) + "/app/zedid " + args + " 2>&1";
    if (!folder.empty()) command = "cd '" + folder.string() + "' && " + command;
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
    GameRun Play(const std::string& script, const std::string& more = "") {
        return RunZedid("--headless --data-dir " + (dir / "data").string() + " --input " + script + more, dir);
    }
    // One of the front end's scripts in tests/frontend.
    static std::string FrontendScript(const std::string& name) {
        return std::string(ZEDID_SOURCE_DIR) + "/tests/frontend/" + name;
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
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

TEST_F(StartupRoad, TheSettingsScriptStoresHalfMusicAndMoreBrightnessAndTheNextRunStartsWithThem) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run == 1 ? "first run, through the agreement" : "second run");
        GameRun played = Play(FrontendScript("settings.input"), " --screenshot settings.png");
        ASSERT_EQ(played.exitCode, 0) << played.output;
        EXPECT_EQ(played.loads.back(), "Main Menu") << played.output;
        EXPECT_EQ(Count(played.output, "[error]"), 0) << played.output;
        EXPECT_TRUE(std::filesystem::exists(dir / "settings.png"));
        std::ifstream in(dir / "data" / "settings.json");
        std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(settings.find("\"mvolume\": 500"), std::string::npos) << settings;
        EXPECT_NE(settings.find("\"svolume\": 1000"), std::string::npos) << settings;
        EXPECT_NE(settings.find("\"bright\": 1.4"), std::string::npos) << settings;
    }
}

TEST_F(StartupRoad, TheMiniGameScriptPlaysUntilAContactAndTheBackButtonReachesTheMenu) {
    GameRun played = RunZedid("--headless --scene MiniGame --data-dir " + (dir / "data").string() + " --input " +
                                  FrontendScript("minigame.input"),
                              dir);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(played.loads, (std::vector<std::string>{"MiniGame", "Main Menu"})) << played.output;
    EXPECT_EQ(Count(played.output, "[info] Dead"), 1) << played.output;
    EXPECT_LT(played.output.find("[info] Dead"), played.output.find("screenshot written: minigame.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "minigame.png"));
}

// The sample station: the sign's line in the bubble, the lever, the gated
// door into the annex and the door back; then the fuse box's timing bar,
// won by one tap with seed 1 and missed with seed 4.
TEST_F(StartupRoad, TheStationSamplesScriptsTakeTheGatedDoorAndWinTheFuseBoxBar) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    GameRun doors = RunZedid("--headless --scene \"Station Samples\" --data-dir " + (dir / "data").string() +
                                 " --input " + samples + "station-samples-door.input",
                             dir);
    ASSERT_EQ(doors.exitCode, 0) << doors.output;
    EXPECT_EQ(doors.loads, (std::vector<std::string>{"Station Samples", "Station Samples Annex", "Station Samples"}))
        << doors.output;
    EXPECT_EQ(Count(doors.output, "[error]"), 0) << doors.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "sign.png"));

    for (const auto& [seed, wins] : {std::pair{1, true}, std::pair{4, false}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::filesystem::remove_all(dir / "data");
        GameRun fuse = RunZedid("--headless --scene \"Station Samples\" --seed " + std::to_string(seed) +
                                    " --data-dir " + (dir / "data").string() + " --input " + samples +
                                    "station-samples-fuse.input",
                                dir);
        ASSERT_EQ(fuse.exitCode, 0) << fuse.output;
        EXPECT_EQ(Count(fuse.output, "[info] win"), wins ? 1 : 0) << fuse.output;
        EXPECT_EQ(Count(fuse.output, "[error]"), 0) << fuse.output;
    }
}

namespace {

// The pixel at (x, y), in screen pixels from the top left, is within
// `tolerance` of the colour on every channel.
void ExpectPixel(const engine::Texture& image, int x, int y, std::array<int, 3> rgb, int tolerance = 10) {
    SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
    const std::uint8_t* pixel = image.row(y) + static_cast<std::size_t>(x) * 4;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], rgb[static_cast<std::size_t>(c)], tolerance) << "channel " << c;
}

std::unique_ptr<engine::Texture> Screenshot(const std::filesystem::path& file) {
    std::string error;
    std::unique_ptr<engine::Texture> image = engine::DecodeImageFile(file, error);
    EXPECT_TRUE(image) << file << ": " << error;
    return image;
}

}  // namespace

// The companion joins the hero in the annex; back at the station she is
// made a follower from his scene start and walks behind him.
TEST_F(StartupRoad, TheCompanionJoinsInTheAnnexAndFollowsTheHeroBackAtTheStation) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    GameRun run = RunZedid("--headless --scene \"Station Samples\" --data-dir " + (dir / "data").string() +
                               " --input " + samples + "station-samples-follower.input",
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.loads, (std::vector<std::string>{"Station Samples", "Station Samples Annex", "Station Samples"}))
        << run.output;
    EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
    EXPECT_EQ(Count(run.output, "to tap"), 0) << "every tap found its object: " << run.output;
    std::unique_ptr<engine::Texture> shot = Screenshot(dir / "follower.png");
    ASSERT_TRUE(shot);
    ExpectPixel(*shot, 372, 420, {121, 83, 142});  // her body, behind him
    ExpectPixel(*shot, 480, 480, {82, 126, 182});  // his
}

// The station's dialogues played through, one script a test: the ticket
// window's conversation with the following companion, two choices of the
// notice board, and the cabin's lines that play by themselves.
class StationDialogues : public StartupRoad {
protected:
    void PlayScript(const char* script) {
        const std::string scripts = std::string(ZEDID_SOURCE_DIR) + "/tests/narrative/";
        GameRun run = RunZedid("--headless --scene \"Station Samples\" --data-dir " + (dir / "data").string() +
                                   " --input " + scripts + script + ".input",
                               dir);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
        EXPECT_EQ(Count(run.output, "to tap"), 0) << "every tap found its object: " << run.output;
    }
};

TEST_F(StationDialogues, TheTicketWindowTypesTheLineWithTheNameAtItsRightEndAndGivesTheHudBack) {
    PlayScript("ticket-window");
    // Mid-line: the speaker's coloured name at the right end of the panel.
    std::unique_ptr<engine::Texture> mid = Screenshot(dir / "ticket-window-mid.png");
    ASSERT_TRUE(mid);
    int gold = 0;
    for (int y = 510; y < 555; ++y)
        for (int x = 1100; x < 1230; ++x) {
            const std::uint8_t* p = mid->row(y) + static_cast<std::size_t>(x) * 4;
            gold += std::abs(p[0] - 220) < 20 && std::abs(p[1] - 187) < 20 && std::abs(p[2] - 69) < 20;
        }
    EXPECT_GT(gold, 100) << "no name in its colour at the right";
    // The end: the HUD's inventory button is back.
    std::unique_ptr<engine::Texture> end = Screenshot(dir / "ticket-window-end.png");
    ASSERT_TRUE(end);
    ExpectPixel(*end, 1050, 100, {107, 79, 42});
}

TEST_F(StationDialogues, TheNoticeBoardTintsTheTwoChoicesPlayed) {
    PlayScript("notice-board");
    std::unique_ptr<engine::Texture> menu = Screenshot(dir / "notice-board-played.png");
    ASSERT_TRUE(menu);
    ExpectPixel(*menu, 600, 276, {115, 115, 115});
    ExpectPixel(*menu, 600, 360, {110, 110, 110});
    ExpectPixel(*menu, 600, 444, {60, 70, 80});
}

TEST_F(StationDialogues, TheCabinsLinesPlayByThemselves) { PlayScript("cabin-ride"); }

// The hero's body at the sample station's west end, one script a test.
class StationBody : public StartupRoad {
protected:
    GameRun PlayScript(const char* script) {
        const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
        GameRun run = RunZedid("--headless --scene \"Station Samples\" --data-dir " + (dir / "data").string() +
                                   " --input " + samples + script,
                               dir);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
        EXPECT_EQ(Count(run.output, "to tap"), 0) << "every tap found its object: " << run.output;
        return run;
    }
};

// Out of breath from running, then in the tiredness zone: each time the
// recover panel is up with the hero in his tired look, and taps get him walking.
TEST_F(StationBody, TapsOnTheRecoverButtonGetTheTiredHeroWalkingAfterARunAndInTheZone) {
    PlayScript("station-samples-tired.input");
    for (const char* tired : {"station-run-tired.png", "station-zone-tired.png"}) {
        SCOPED_TRACE(tired);
        std::unique_ptr<engine::Texture> shot = Screenshot(dir / tired);
        ASSERT_TRUE(shot);
        ExpectPixel(*shot, 640, 250, {58, 72, 92});  // the recover button
    }
    for (const char* walking : {"station-run-recovered.png", "station-zone-recovered.png"}) {
        SCOPED_TRACE(walking);
        std::unique_ptr<engine::Texture> shot = Screenshot(dir / walking);
        ASSERT_TRUE(shot);
        ExpectPixel(*shot, 748, 480, {82, 160, 96});  // the hero in his walking look
        ExpectPixel(*shot, 640, 250, {27, 34, 51});   // no panel
    }
}

TEST_F(StationBody, TheJumpBarWonTakesTheHeroAcrossTheGap) {
    PlayScript("station-samples-jump.input");
    std::unique_ptr<engine::Texture> bar = Screenshot(dir / "station-jump-bar.png");
    ASSERT_TRUE(bar);
    ExpectPixel(*bar, 640, 510, {192, 57, 43});  // the bar's red window, open at the edge
    std::unique_ptr<engine::Texture> across = Screenshot(dir / "station-jump.png");
    ASSERT_TRUE(across);
    ExpectPixel(*across, 718, 480, {82, 126, 182});  // the hero, followed by the camera
    ExpectPixel(*across, 718, 545, {75, 64, 52});    // on the far ground
    ExpectPixel(*across, 1000, 545, {27, 34, 51});   // the gap behind him
}

TEST_F(StationBody, TheDeathZoneShowsTheGameOverScreenAndRetryLoadsTheStationAgain) {
    GameRun run = PlayScript("station-samples-death.input");
    EXPECT_EQ(run.loads, (std::vector<std::string>{"Station Samples", "Station Samples"})) << run.output;
    std::unique_ptr<engine::Texture> over = Screenshot(dir / "station-gameover.png");
    ASSERT_TRUE(over);
    ExpectPixel(*over, 810, 400, {60, 75, 95});  // the Retry button
    ExpectPixel(*over, 640, 100, {7, 3, 5});     // on the game-over screen
}

// The companion's scene is reached and left by doors that swap the shared HUD
// for hers and back.
TEST_F(StartupRoad, TheCompanionsDoorsHandTheSceneToHerAndBack) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    GameRun run = RunZedid("--headless --scene \"Companion Yard\" --data-dir " + (dir / "data").string() +
                               " --input " + samples + "companion-doors.input",
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.loads, (std::vector<std::string>{"Companion Yard", "Companion Played", "Companion Yard"}))
        << run.output;
    EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
    EXPECT_EQ(Count(run.output, "[warning]"), 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "companion-yard.png"));
}

// Played as the companion: her closet's panel puts the scarf on her, and
// closing it gives her HUD back.
TEST_F(StartupRoad, TheCompanionsClosetPutsHerScarfOn) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    GameRun run = RunZedid("--headless --scene \"Companion Played\" --data-dir " + (dir / "data").string() +
                               " --input " + samples + "companion-closet.input",
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
    EXPECT_EQ(Count(run.output, "to tap"), 0) << "every tap found its object: " << run.output;
    std::unique_ptr<engine::Texture> open = Screenshot(dir / "companion-closet.png");
    ASSERT_TRUE(open);
    ExpectPixel(*open, 558, 530, {255, 0, 0}, 20);     // the worn costume's frame
    ExpectPixel(*open, 358, 530, {255, 255, 255}, 20);  // another's
    std::unique_ptr<engine::Texture> worn = Screenshot(dir / "companion-scarf.png");
    ASSERT_TRUE(worn);
    ExpectPixel(*worn, 617, 410, {184, 50, 60}, 12);  // the scarf
    ExpectPixel(*worn, 1050, 100, {107, 79, 42});     // her HUD back
}

// The hero's dressing closet: both doors tapped open offer the outfits, the
// panel dresses him in the one picked, and closing it gives the HUD back.
TEST_F(StartupRoad, TheDressingClosetOpenedChangesTheHerosOutfit) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    GameRun run = RunZedid("--headless --scene \"Body Samples\" --data-dir " + (dir / "data").string() +
                               " --input " + samples + "body-closet.input",
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
    EXPECT_EQ(Count(run.output, "to tap"), 0) << "every tap found its object: " << run.output;
    std::unique_ptr<engine::Texture> open = Screenshot(dir / "body-closet-open.png");
    ASSERT_TRUE(open);
    ExpectPixel(*open, 400, 415, {128, 58, 58});  // the sample stand's outfit before
    std::unique_ptr<engine::Texture> dressed = Screenshot(dir / "body-closet-dressed.png");
    ASSERT_TRUE(dressed);
    ExpectPixel(*dressed, 640, 415, {90, 64, 48});     // the outfit picked in the closet
    ExpectPixel(*dressed, 1050, 100, {107, 79, 42});   // the HUD back
}

// The shared elevator: called to the floor, its panel opened at the cabin,
// the other sample floor chosen.
TEST_F(StartupRoad, TheElevatorIsCalledAndRiddenToTheOtherSampleFloor) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    GameRun run = RunZedid("--headless --scene \"1-Sample Floor\" --data-dir " + (dir / "data").string() +
                               " --input " + samples + "elevator-ride.input",
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.loads, (std::vector<std::string>{"1-Sample Floor", "2-Sample Floor"})) << run.output;
    EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "elevator-floor-2.png"));
}

// The sample ranges played through: the hero's three targets lit by his
// pistol, and the companion's fire on both of hers.
TEST_F(StartupRoad, TheRangeScriptsLightTheThreeTargetsAndHitBothOfTheCompanions) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    GameRun pistol = RunZedid("--headless --scene ShootingRange --data-dir " + (dir / "data").string() +
                                  " --input " + samples + "shooting-range.input",
                              dir);
    ASSERT_EQ(pistol.exitCode, 0) << pistol.output;
    EXPECT_EQ(Count(pistol.output, "[error]"), 0) << pistol.output;
    std::string error;
    std::unique_ptr<engine::Texture> shot = engine::DecodeImageFile(dir / "shooting-range.png", error);
    ASSERT_TRUE(shot) << error;
    // A lit target's ring (#F2C230) beside the hit effect at its centre, in screen pixels from the top left.
    for (auto [x, y] : {std::pair{951, 415}, std::pair{951, 223}, std::pair{751, 135}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const std::uint8_t* pixel = shot->row(y) + static_cast<std::size_t>(x) * 4;
        EXPECT_NEAR(pixel[0], 0xF2, 8);
        EXPECT_NEAR(pixel[1], 0xC2, 8);
        EXPECT_NEAR(pixel[2], 0x30, 8);
    }

    GameRun companion = RunZedid("--headless --scene CompanionRange --log-level debug --data-dir " +
                                     (dir / "data").string() + " --input " + samples + "companion-range.input",
                                 dir);
    ASSERT_EQ(companion.exitCode, 0) << companion.output;
    EXPECT_EQ(Count(companion.output, "[error]"), 0) << companion.output;
    EXPECT_GE(Count(companion.output, "[debug] Target 1\n"), 8) << companion.output;
    EXPECT_GE(Count(companion.output, "[debug] Target 2\n"), 8) << companion.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "companion-range.png"));
}

}  // namespace

namespace {

// The boss fight's decision lines of a run's log, in order.
std::vector<std::string> BossDecisions(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while ((at = output.find("boss decision: ", at)) != std::string::npos) {
        const std::size_t end = output.find('\n', at);
        lines.push_back(output.substr(at, end - at));
        at = end;
    }
    return lines;
}

}  // namespace

// The boss arena: up the stairs, then Rovad decides, changes floor and
// walks to the hero; the same seed decides the same way twice.
TEST_F(StartupRoad, TheBossArenaRunDecidesTheSameWayWithTheSameSeed) {
    const std::string samples = std::string(ZEDID_SOURCE_DIR) + "/tests/samples/";
    std::vector<std::vector<std::string>> decisions;
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(dir / "data");
        GameRun fight = RunZedid("--headless --scene BossArena --seed 7 --log-level debug --data-dir " +
                                     (dir / "data").string() + " --input " + samples + "boss-arena-stairs.input",
                                 dir);
        ASSERT_EQ(fight.exitCode, 0) << fight.output;
        EXPECT_EQ(Count(fight.output, "[error]"), 0) << fight.output;
        decisions.push_back(BossDecisions(fight.output));
    }
    EXPECT_FALSE(decisions[0].empty());
    EXPECT_EQ(decisions[0], decisions[1]);
    EXPECT_TRUE(std::filesystem::exists(dir / "boss-arena.png"));
}

// The boss fight with the hero's gun: aim with F, fire until Rovad's first
// stage ends, win the grab that follows on its bar; the screenshot, taken
// once the hero stands again, shows the health bar lowered.
TEST_F(StartupRoad, TheBossFightsFirstStageIsShotDownAndItsGrabWon) {
    GameRun fight = RunZedid("--headless --scene BossArena --seed 7 --log-level debug --data-dir " +
                                 (dir / "data").string() + " --input " + std::string(ZEDID_SOURCE_DIR) +
                                 "/tests/combat/boss-arena-first-stage.input",
                             dir);
    ASSERT_EQ(fight.exitCode, 0) << fight.output;
    EXPECT_EQ(Count(fight.output, "[error]"), 0) << fight.output;
    EXPECT_EQ(Count(fight.output, "no active object"), 0) << fight.output;
    EXPECT_EQ(Count(fight.output, "boss fight: stage 0 ends"), 1) << fight.output;
    EXPECT_EQ(Count(fight.output, "[debug] death"), 0) << "the grab was won: " << fight.output;
    std::string error;
    std::unique_ptr<engine::Texture> image = engine::DecodeImageFile(dir / "boss-arena-first-stage.png", error);
    ASSERT_TRUE(image) << error;
    // The bar spans x 384 to 896 near the top: its start is filled red, its
    // end shows the dark back once health is lost.
    const std::uint8_t* start = image->row(40) + 4 * 400;
    const std::uint8_t* end = image->row(40) + 4 * 880;
    EXPECT_GT(start[0], 150) << "the health bar shows";
    EXPECT_LT(end[0], 80) << "the health bar is lowered";
}
