// Saving and loading through the save file: new game, failures that must
// keep the previous save, files that do not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "tests/game/core/CoreTestState.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestWorld.h"

namespace {

using game::GameData;
using game::SaveAndLoadSystem;
using game::SaveFileState;
using testing_support::FileSizeLimit;
using testing_support::TestWorld;

// Lists the positions of the set flags, so a failed check prints a few indices and not a long row
// of booleans. For example {false, true, true} gives {1, 2}.
std::vector<int> SetFlags(const std::vector<bool>& flags) {
    std::vector<int> set;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) set.push_back(static_cast<int>(i));
    return set;
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the text is on file before the next line runs.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(SaveAndLoad, TheSaveFileLivesInTheDataFolder) {
    TestWorld world;
    EXPECT_EQ(SaveAndLoadSystem::path(), world.dataFolder() / "skarvel3.data");
    // No file is a state of its own, apart from an unreadable one, and it comes with a null
    // record.
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().state, SaveFileState::Absent);
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().get(), nullptr);
}

// The New Game state is saved, the live object is then filled with other values, and loading has
// to bring the New Game values back.
TEST(SaveAndLoad, NewGameSavedAndLoadedBackGivesTheNewGameValues) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    core_test::SetMidGame(d);
    d.MiniGameTopScore = 4200;
    d.ToyNumberInDrawer = 3;
    // Cleared by hand, so the true seen after saving must have been set by the save.
    d.reset = false;

    d.ResetGameData();
    // New Game leaves the best score, the toy count and the gallery flags alone.
    EXPECT_EQ(d.MiniGameTopScore, 4200);
    EXPECT_EQ(d.ToyNumberInDrawer, 3);
    EXPECT_TRUE(d.GetCharacterByName("زدید")->unlockedForGallery);
    EXPECT_FALSE(d.GetCharacterByName("دیروز")->unlockedForGallery);

    ASSERT_TRUE(GameData::SaveGame().ok);
    EXPECT_TRUE(d.reset);

    core_test::SetMidGame(d);  // dirty every saved field
    game::LoadResult loaded = SaveAndLoadSystem::LoadGame();
    ASSERT_EQ(loaded.state, SaveFileState::Readable) << loaded.error;
    d.LoadFromGameDataBinary(loaded.get());

    EXPECT_EQ(d.CurrentSceneName, "Telecabin");
    EXPECT_EQ(d.RespawnPoint, 0);
    EXPECT_TRUE(d.FaceRight);
    EXPECT_EQ(d.loadOutIndex, 0);
    EXPECT_EQ(d.dirozLoadOutIndex, 0);
    EXPECT_TRUE(d.itemIds.empty());
    EXPECT_TRUE(d.docIds.empty());
    EXPECT_EQ(SetFlags(d.steps), (std::vector<int>{46, 49, 50}));
    EXPECT_EQ(SetFlags(d.audioActive), std::vector<int>{});
    EXPECT_EQ(SetFlags(d.eventTriggers), std::vector<int>{});
    EXPECT_EQ(d.statueCurrentPattern, (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(d.rotateHeadsCurrentPattern, (std::vector<float>{0, 0, 0, 0, 0}));
    EXPECT_EQ(d.elevator, (game::Elevator{false, false, "0-Basement", "0-Basement"}));
    EXPECT_EQ(d.zedidGun, (game::Gun{9, 12}));
    // The expected state is taken from ResetState and not spelled out, so this check follows any
    // change made there.
    game::RitualRiddleStates ritual;
    ritual.ResetState();
    EXPECT_EQ(d.ritualRiddleStates, ritual);
    EXPECT_EQ(d.pendulumStage, (game::PendulumStage{0, true, 27.75f, -23.95f}));
    // The gallery flags were saved as they stood at New Game.
    EXPECT_TRUE(d.GetCharacterByName("زدید")->unlockedForGallery);
    EXPECT_FALSE(d.GetCharacterByName("دیروز")->unlockedForGallery);
}

// A first good save gives the failing one something to destroy. The comparison is byte for byte,
// so even a partly overwritten file would show.
TEST(SaveAndLoad, AFailedWriteKeepsThePreviousSaveAndLeavesTheMarkerClear) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    d.ResetGameData();
    ASSERT_TRUE(GameData::SaveGame().ok);
    const std::vector<std::byte> before = core_test::ReadBytes(SaveAndLoadSystem::path());

    core_test::SetMidGame(d);
    // A successful save sets this marker, so it is cleared first; only then does finding it still
    // false say something about the failed attempt.
    d.reset = false;
    {
        // The disk is full: the new record does not fit.
        FileSizeLimit full(64);
        // The limit ends with this block, which lets the save further down succeed.
        game::SaveResult result = GameData::SaveGame();
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_FALSE(d.reset);
    EXPECT_EQ(core_test::ReadBytes(SaveAndLoadSystem::path()), before);
    EXPECT_TRUE(world.SawLog("the game was not saved"));
    // The failed write left no temporary behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.dataFolder()), {}), 1);

    EXPECT_TRUE(GameData::SaveGame().ok);
    EXPECT_TRUE(d.reset);
    // The mid-game scene name shows that the second attempt really replaced the New Game save.
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().get()->CurrentSceneName, "Second-Cabin-First&SecondFloor");
}

TEST(SaveAndLoad, AnUnreadableFileIsReportedLeftInPlaceAndKeptAsideBeforeTheNextSave) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    core_test::SetMidGame(d);
    const std::string damaged = "not a save record at all";
    WriteText(SaveAndLoadSystem::path(), damaged);

    const std::size_t warningsBefore = world.warnings().size();
    game::LoadResult loaded = SaveAndLoadSystem::LoadGame();
    EXPECT_EQ(loaded.state, SaveFileState::Unreadable);
    EXPECT_EQ(loaded.get(), nullptr);
    EXPECT_FALSE(loaded.error.empty());
    EXPECT_EQ(world.warnings().size(), warningsBefore + 1);
    d.LoadFromGameDataBinary(loaded.get());  // changes nothing
    EXPECT_EQ(d.CurrentSceneName, "Second-Cabin-First&SecondFloor");
    // Loading only reports the damage and leaves the file as it was. It is the next save that
    // keeps the damaged text under another name.
    EXPECT_EQ(core_test::ReadText(SaveAndLoadSystem::path()), damaged);

    ASSERT_TRUE(GameData::SaveGame().ok);
    std::filesystem::path aside = SaveAndLoadSystem::path();
    // The suffix is appended to the whole file name, giving skarvel3.data.unreadable; replacing
    // the extension would lose the .data part.
    aside += ".unreadable";
    EXPECT_EQ(core_test::ReadText(aside), damaged);
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().state, SaveFileState::Readable);
}

// The newest damaged file takes the plain suffix and the older ones move up by one number, with
// three kept at most. After the first two, .unreadable holds the second and .unreadable.2 the
// first. The third and fourth push the first one out.
TEST(SaveAndLoad, EachDamagedSaveIsKeptUnderANumberedNameAndTheOldestOfFourIsDropped) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    d.ResetGameData();
    const std::filesystem::path save = SaveAndLoadSystem::path();
    // Gives "(none)" for a file that does not exist, so one comparison covers both its presence
    // and its content.
    auto kept = [&](const char* suffix) {
        std::filesystem::path p = save;
        p += suffix;
        return std::filesystem::exists(p) ? core_test::ReadText(p) : std::string("(none)");
    };
    for (const char* damaged : {"first damage", "second damage"}) {
        WriteText(save, damaged);
        ASSERT_TRUE(GameData::SaveGame().ok);
    }
    EXPECT_EQ(kept(".unreadable"), "second damage");
    EXPECT_EQ(kept(".unreadable.2"), "first damage");

    // A save that fails leaves the damaged file in place; trying again keeps it once, not twice.
    WriteText(save, "third damage");
    {
        // The damaged file is put aside before the new record is written, so it already has its
        // kept copy although this save fails.
        FileSizeLimit full(32);
        EXPECT_FALSE(GameData::SaveGame().ok);
    }
    EXPECT_EQ(kept(".unreadable"), "third damage");
    WriteText(save, "fourth damage");
    ASSERT_TRUE(GameData::SaveGame().ok);
    ASSERT_TRUE(GameData::SaveGame().ok);  // a readable save is not kept aside
    EXPECT_EQ(kept(".unreadable"), "fourth damage");
    EXPECT_EQ(kept(".unreadable.2"), "third damage");
    EXPECT_EQ(kept(".unreadable.3"), "second damage");
    // Four damaged files have met three names, so the first damage, being the oldest, is gone.
    EXPECT_EQ(kept(".unreadable.4"), "(none)");
    EXPECT_EQ(SaveAndLoadSystem::LoadGame().state, SaveFileState::Readable);
}

// Two game instances (or the game and the save tool) saving into one folder:
// every read in between finds a whole save, and no good save is taken for a
// damaged one.
TEST(SaveAndLoad, TwoWritersInOneFolderLeaveAReadableSaveAtEveryMoment) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    core_test::SetMidGame(d);
    // Made once before the fork, so both children write the same record and need nothing more from
    // GameData.
    const game::GameDataBinary record(d);
    const std::filesystem::path save = SaveAndLoadSystem::path();
    // A whole save exists before the writers start, so a read that finds none would point to a gap
    // while the file is being replaced.
    ASSERT_TRUE(SaveAndLoadSystem::WriteSaveFile(save, record).ok);

    using Clock = std::chrono::steady_clock;
    // Fixed before the fork, so both writers and the reader work towards the same end.
    const auto end = Clock::now() + std::chrono::milliseconds(1500);
    std::vector<pid_t> writers;
    for (int i = 0; i < 2; ++i) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child must not return into the test framework. It leaves through _exit, which
            // runs no destructors or exit handlers, so cleaning up the world stays with the
            // parent. The exit code tells whether any of its writes failed.
            int failures = 0;
            while (Clock::now() < end) failures += !SaveAndLoadSystem::WriteSaveFile(save, record).ok;
            ::_exit(failures == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int reads = 0;
    std::map<SaveFileState, int> seen;
    while (Clock::now() < end) {
        ++seen[SaveAndLoadSystem::ReadSaveFile(save).state];
        ++reads;
    }
    // Both children are waited for before the folder is examined, so no write is still under way
    // during the checks below.
    for (pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
    }
    // Looking up a state that was never seen adds it with a count of zero, so the message can name
    // all three safely.
    EXPECT_EQ(seen[SaveFileState::Readable], reads) << seen[SaveFileState::Absent] << " reads found no save, "
                                                    << seen[SaveFileState::Unreadable] << " an unreadable one";
    std::filesystem::path aside = save;
    aside += ".unreadable";
    EXPECT_FALSE(std::filesystem::exists(aside));
    // The save is the only file left, so neither writer leaves a temporary behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.dataFolder()), {}), 1);
}

// A record from another version of the game may carry shorter arrays, gallery
// names of characters no longer there, or unknown item ids.
TEST(SaveAndLoad, LoadingCopiesByTheShorterLengthAndSkipsUnknownNames) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    core_test::SetMidGame(d);
    game::GameDataBinary record(d);
    record.steps = std::vector<bool>(10, false);           // clears 0 only; 24 and later stay
    record.audioActives = std::vector<bool>(300, true);    // longer: the first 200 are taken
    // Two values replace the first two of four, and the last two keep their 0 and 3, which gives
    // {1, 1, 0, 3}.
    record.statueCurrentPattern = {1, 1};
    // An empty array replaces nothing, so all five mid-game angles stay.
    record.rotateHeadsCurrentPattern = {};
    record.riddleStates.candleOn = {false};
    // Three ids meet two places, so the 7 is left out.
    record.riddleStates.placedItemsId = {5, 6, 7};
    // Unlike the arrays, the id list is taken over whole, with the unknown id in it.
    record.InventoryItemIds = {"Key", "Gone-From-Catalogue"};
    record.characterToUnlockedForGalleryMap = {{"نامعلوم", true}, {"دیروز", true}};

    d.LoadFromGameDataBinary(&record);
    EXPECT_EQ(SetFlags(d.steps), (std::vector<int>{24, 46, 49, 50, 81, 112, 195, 199}));
    EXPECT_EQ(d.audioActive, std::vector<bool>(200, true));
    EXPECT_EQ(d.statueCurrentPattern, (std::vector<int>{1, 1, 0, 3}));
    EXPECT_EQ(d.rotateHeadsCurrentPattern, (std::vector<float>{0.0f, -90.0f, 180.0f, 1.5e-7f, -270.25f}));
    EXPECT_EQ(d.ritualRiddleStates.candleOn, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(d.ritualRiddleStates.placedItemsId, (std::vector<int>{5, 6}));
    EXPECT_TRUE(d.GetCharacterByName("دیروز")->unlockedForGallery);
    const auto held = d.GetItemsInInventory();
    ASSERT_EQ(held.size(), 2u);
    // An id without a catalogue entry keeps its place as a null pointer, so whoever walks the
    // inventory has to allow for null.
    EXPECT_EQ(held[1], nullptr);

    d.LoadFromGameDataBinary(nullptr);  // no record: nothing changes
    EXPECT_EQ(d.itemIds, (std::vector<std::string>{"Key", "Gone-From-Catalogue"}));
}

}  // namespace
