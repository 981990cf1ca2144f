// The main menu: Continue or first start by what the save file holds, one
// load per choice, the new game's save, and a failed save that lets the
// player try again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/frontend/MainMenuController.h"
#include "tests/game/frontend/FrontendTestWorld.h"
#include "tests/support/FileSizeLimit.h"

using namespace engine;
using namespace game;
using frontend_test::FrontendWorld;

namespace {

// GameObject::Find returns null for a hidden object as well as for one that does not exist, so
// false covers both.
bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

// Reads the raw bytes, so two reads can be compared exactly. A file that cannot be opened gives an
// empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The list holds every scene load of this world in order, with the menu's own load among them, so
// loads are counted by name.
int LoadsOf(const FrontendWorld& w, const std::string& scene) {
    return static_cast<int>(std::count(w.loads().begin(), w.loads().end(), scene));
}

// Writes a save whose scene is `scene` and whose respawn point is 3.
void WriteSave(const std::string& scene) {
    GameData& data = *GameData::GetInstance();
    // The reset comes first, since it would otherwise overwrite the scene and respawn point set
    // below.
    data.ResetGameData();
    data.CurrentSceneName = scene;
    data.RespawnPoint = 3;
    ASSERT_TRUE(SaveAndLoadSystem::SaveGame(data).ok);
    // The menu waits on this marker when it starts a new game, so the helper leaves it cleared for
    // the test that follows.
    data.reset = false;
}

TEST(MainMenu, ShowsContinueOnlyForASaveThatReads) {
    enum class File { None, Save, Damaged };
    struct Case {
        const char* what;
        File file;
        bool canContinue;
    } cases[] = {
        {"no save file", File::None, false},
        {"a readable save", File::Save, true},
        {"a damaged save", File::Damaged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendWorld w;
        if (c.file == File::Save) WriteSave("GamaCorrection");
        // The length is given because the text begins with a zero byte. Without it the string
        // would end there and the file would be empty. The 15 bytes are five low ones, two 0xff
        // and the eight of " garbage".
        if (c.file == File::Damaged) frontend_test::WriteBytes(w.SavePath(), std::string("\0\1\0\0\0\xff\xff garbage", 15));
        w.LoadScene("Main Menu");
        EXPECT_EQ(Shown("Continue"), c.canContinue);
        EXPECT_EQ(Shown("New Game"), c.canContinue) << "the new-game confirmation opens from beside Continue";
        // New Start and Continue never show together: the menu offers one or the other.
        EXPECT_EQ(Shown("New Start"), !c.canContinue);
        if (c.file == File::Damaged) {
            EXPECT_TRUE(w.SawLog("main menu: the save file does not read"));
        }
    }
}

TEST(MainMenu, ContinueTappedTwiceLoadsTheSavedSceneOnceTwoSecondsAfterTheFade) {
    FrontendWorld w;
    WriteSave("GamaCorrection");
    // The file holds 3, so with 0 in memory a later 3 can only have come from reading the save.
    GameData::GetInstance()->RespawnPoint = 0;
    w.LoadScene("Main Menu");
    w.Tap("Continue");
    w.Step(3);
    // The second tap comes while the fade is already running and must neither load again nor start
    // a second wait.
    w.Tap("Continue");
    EXPECT_EQ(GameData::GetInstance()->RespawnPoint, 3) << "the save was read into the game state";
    EXPECT_TRUE(GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>()->GetBool("out"));
    // Still inside the two-second wait, so the menu must be the active scene. The next two seconds
    // pass the end of it.
    w.StepSeconds(1.8);
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
    w.StepSeconds(2);
    EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
    EXPECT_EQ(LoadsOf(w, "GamaCorrection"), 1);
}

TEST(MainMenu, ContinueOnASaveDamagedSinceTheMenuOpenedStartsANewGameAndKeepsTheFileAside) {
    FrontendWorld w;
    WriteSave("GamaCorrection");
    w.LoadScene("Main Menu");
    // Damaged only after the menu has opened, so Continue is already on screen and the tap itself
    // meets the bad file.
    frontend_test::WriteBytes(w.SavePath(), "not a save");
    w.Tap("Continue");
    // Telecabin is the scene a new game starts with, whereas the save written above named
    // GamaCorrection.
    EXPECT_EQ(GameData::GetInstance()->CurrentSceneName, "Telecabin");
    LoadResult now = SaveAndLoadSystem::LoadGame();
    ASSERT_TRUE(now.record.has_value());
    EXPECT_EQ(now.record->CurrentSceneName, "Telecabin");
    auto aside = w.SavePath();
    // On a path, += appends to the file name without a separator, which gives
    // skarvel3.data.unreadable next to the save.
    aside += ".unreadable";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

// A save from another version of the game, or edited, may name a scene this
// build does not have: Continue refuses it where the player stands, instead
// of fading out into nothing.
TEST(MainMenu, ContinueOnASaveWhoseSceneIsNotInTheBuildIsRefusedBeforeTheFadeAndTheMenuStaysUsable) {
    FrontendWorld w;
    WriteSave("Mansion-Lost-Wing");
    // Kept so the end of the refusal can show that the file was not rewritten by a single byte.
    const std::string saved = FileText(w.SavePath());
    w.LoadScene("Main Menu");
    w.Tap("Continue");
    auto* menu = FindFirst<MainMenuController>();
    ASSERT_NE(menu, nullptr);
    // With selected still false, the menu accepts another choice, and the new game further down
    // depends on that.
    EXPECT_FALSE(menu->selected);
    EXPECT_TRUE(w.SawLog("Mansion-Lost-Wing"));
    EXPECT_TRUE(FrontendWorld::Shows(MainMenuController::kContinueRefusedMessage));
    EXPECT_FALSE(GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>()->GetBool("out"));
    // Longer than the two-second wait, so a load that had been scheduled in spite of the refusal
    // would show here.
    w.StepSeconds(3);
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
    EXPECT_EQ(FileText(w.SavePath()), saved);

    // The message is closed first, so that the taps after it reach the menu's buttons.
    w.Tap("OkButton");
    w.Tap("New Game");
    w.Tap("New Game OK");
    w.StepSeconds(2.5);
    EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
}

// Both roads into a new game: the first-start button (no guard against a
// second tap: it saves again) and the confirmation's OK (guarded).
TEST(MainMenu, NewGameSavesTheNewGameValuesAndLoadsGamaCorrectionOnce) {
    struct Case {
        const char* what;
        bool withSave;
        std::vector<const char*> taps;
    } cases[] = {
        {"first start tapped twice", false, {"New Start", "New Start"}},
        {"confirmation OK tapped twice", true, {"New Game", "New Game OK", "New Game OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendWorld w;
        // New Game is shown only beside Continue, so the confirmation row needs a readable save.
        if (c.withSave) WriteSave("GamaCorrection");
        // A game state far from a new game's, so the reset shows.
        GameData& data = *GameData::GetInstance();
        data.CurrentSceneName = "Diroz Jungle";
        data.RespawnPoint = 4;
        data.FaceRight = false;
        data.steps.assign(data.steps.size(), false);
        // Flag 7 is not among a new game's flags, so the exact list checked below fails if old
        // progress leaks through.
        data.steps[7] = true;
        data.zedidGun.numberOfBullets = 1;
        data.zedidGun.numberOfMagazines = 0;
        data.elevator.elevatorCurrentScene = "2-Floor";
        w.LoadScene("Main Menu");
        for (const char* name : c.taps) {
            w.Tap(name);
            // A few frames between taps let the menu act on the first one before the second
            // arrives.
            w.Step(2);
        }
        w.StepSeconds(2.5);
        EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
        // The first start saves again on its second tap, but even then the scene may load only
        // once.
        EXPECT_EQ(LoadsOf(w, "GamaCorrection"), 1);
        EXPECT_FALSE(data.reset) << "the menu clears the saved-marker it waited for";

        LoadResult save = SaveAndLoadSystem::LoadGame();
        ASSERT_TRUE(save.record.has_value());
        const GameDataBinary& r = *save.record;
        // The saved scene and the loaded one differ on purpose: the file names Telecabin while the
        // game goes on into GamaCorrection.
        EXPECT_EQ(r.CurrentSceneName, "Telecabin");
        EXPECT_EQ(r.RespawnPoint, 0);
        EXPECT_TRUE(r.FaceRight);
        std::vector<int> set;
        for (std::size_t i = 0; i < r.steps.size(); ++i)
            if (r.steps[i]) set.push_back(static_cast<int>(i));
        EXPECT_EQ(set, (std::vector<int>{46, 49, 50}));
        EXPECT_EQ(r.elevator.elevatorCurrentScene, "0-Basement");
        // Memory held 1 bullet and 0 magazines before the tap, so 9 and 12 must come from the
        // reset.
        EXPECT_EQ(r.zedidGun.numberOfBullets, 9);
        EXPECT_EQ(r.zedidGun.numberOfMagazines, 12);
    }
}

TEST(MainMenu, ANewGameThatCannotBeSavedStaysOnTheMenuTellsThePlayerAndCanBeTriedAgain) {
    FrontendWorld w;
    WriteSave("GamaCorrection");
    w.LoadScene("Main Menu");
    // The disk is full: the save fails and the old save stays.
    auto full = std::make_unique<testing_support::FileSizeLimit>(64);
    w.Tap("New Game");
    w.Tap("New Game OK");
    auto* menu = FindFirst<MainMenuController>();
    ASSERT_NE(menu, nullptr);
    // A failed save has to release the choice again, or the retry below would be ignored.
    EXPECT_FALSE(menu->selected);
    EXPECT_TRUE(w.SawLog("main menu: the new game could not be saved"));
    EXPECT_TRUE(FrontendWorld::Shows(MainMenuController::kSaveFailedMessage));
    EXPECT_FALSE(GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>()->GetBool("out"));
    w.StepSeconds(3);
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
    // The failed attempt must leave the earlier save readable and unchanged in its scene.
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().record->CurrentSceneName, "GamaCorrection");

    // Destroying the limit ends the full disk, so the same choice can now succeed.
    full.reset();
    w.Tap("OkButton");
    // The confirmation is still open beneath the message, so OK can be tapped again without going
    // through New Game.
    w.Tap("New Game OK");
    w.StepSeconds(2.5);
    EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().record->CurrentSceneName, "Telecabin");
}

// A panel opened from the menu takes every tap meant for what lies under it.
TEST(MainMenu, AnOpenPanelCoversTheMenuButtons) {
    struct Case {
        const char* opener;
        const char* panel;
    } cases[] = {{"Settings Button", "Settings Panel"}, {"Characters Button", "Gallery"}};
    // The list includes both openers, so each panel is also tested against its own button and the
    // other panel's.
    const char* under[] = {"New Start", "Settings Button", "Characters Button", "Mini Game Button", "Privacy Link"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        FrontendWorld w;
        w.LoadScene("Main Menu");
        w.Tap(c.opener);
        ASSERT_TRUE(Shown(c.panel));
        for (const char* button : under) {
            w.Tap(button);
            w.Step();
        }
        EXPECT_EQ(w.ActiveScene(), "Main Menu");
        // The one load is the menu's own. Any scene opened through the panel would make it two.
        EXPECT_EQ(w.loads().size(), 1u);
        // Checks the panel that was not opened. The std::string makes this a comparison of text
        // and not of pointers.
        EXPECT_FALSE(Shown(c.panel == std::string("Gallery") ? "Settings Panel" : "Gallery"));
        // The world starts without a save, so a New Start tap that got through would leave a
        // record here.
        EXPECT_FALSE(SaveAndLoadSystem::LoadGame().record.has_value()) << "no new game was started";
    }
}

}  // namespace
