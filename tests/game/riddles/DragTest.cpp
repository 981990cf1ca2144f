// The drag-and-drop riddles of the sample room: the sliding picture and its
// missing tile, the drop targets and the gem hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/InventorySlot.h"
#include "game/riddles/drag/DragUIWantObject.h"
#include "game/riddles/drag/PictureSlideDragMissingItem.h"
#include "game/riddles/drag/PictureSlideRiddleController.h"
#include "game/riddles/drag/ThanosHandRiddleController.h"
#include "tests/game/riddles/BoardRoomWorld.h"

using namespace engine;
using board_test::BoardRoomWorld;
using board_test::kGreenGem;
using board_test::kMissingTile;
using board_test::kRedGem;
using game::DragUIWantObject;
using game::PictureSlideDragMissingItem;
using game::PictureSlideRiddleController;
using game::ThanosHandRiddleController;

namespace {

// ---------------- The sliding picture ----------------

class PictureWorld : public BoardRoomWorld {
public:
    explicit PictureWorld(std::vector<std::string> held = {kMissingTile}, double frameTime = 1.0 / 60.0)
        : BoardRoomWorld(frameTime, held) {
        Open("Picture Panel");
    }
    PictureSlideRiddleController& Picture() { return On<PictureSlideRiddleController>("Picture Riddle"); }
    Vector3 TileAt(int id) { return Picture().slices[id]->localPosition(); }
    Vector3 CopyAt(int id) { return Picture().inSceneSlices[id]->localPosition(); }
    // A tap on a tile and the slide's half second, and a little more.
    void Slide(int id) {
        Picture().Move(id);
        StepSeconds(0.55);
    }
};

// The sample starts with the gap at (1, 1): the four tiles beside it slide
// into it, by one tile size, in the gap's direction; tiles on a diagonal,
// and an id that is no tile, stay.
TEST(SlidingPicture, OnlyATileBesideTheGapSlidesIntoIt) {
    struct Row {
        const char* name;
        int id;
        Vector3 by;
    };
    const Row rows[] = {
        {"from the right", 4, {-120, 0, 0}}, {"from above", 1, {0, -120, 0}}, {"from the left", 3, {120, 0, 0}},
        {"from below", 7, {0, 120, 0}},      {"on a diagonal", 0, {0, 0, 0}},  {"the other diagonal", 5, {0, 0, 0}},
        {"no tile", 8, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PictureWorld w;
        const bool tile = row.id < 8;
        const Vector3 before = tile ? w.TileAt(row.id) : Vector3{};
        const Vector2 place = tile ? w.Picture().sliceMapper[row.id] : Vector2{};
        const Vector3 copyBefore = tile ? w.CopyAt(row.id) : Vector3{};
        w.Slide(row.id);
        if (!tile) {
            EXPECT_TRUE(w.Picture().canMove);
            continue;
        }
        EXPECT_EQ(w.TileAt(row.id), before + row.by);
        const bool moved = row.by != Vector3{};
        EXPECT_EQ(w.Picture().emptyIndex, moved ? place : (Vector2{1, 1}));
        if (moved) {
            EXPECT_EQ(w.Picture().sliceMapper[row.id], (Vector2{1, 1}));
            EXPECT_EQ(w.CopyAt(row.id), (Vector3{0, 0, 0})) << "the scene copy's tile takes the gap's place";
            EXPECT_EQ(w.Picture().emptySliceInScene, copyBefore);
        }
        EXPECT_TRUE(w.Picture().canMove);
    }
}

// A slide locks the picture for half a second and lands exactly one tile
// further, at any frame rate and through a long frame.
TEST(SlidingPicture, TheSlideTakesHalfASecondAndLandsExactly) {
    struct Run {
        double frameTime;
        bool hitch;
    };
    for (const Run run : {Run{1.0 / 20, false}, Run{1.0 / 60, false}, Run{1.0 / 144, false}, Run{1.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << "frame " << run.frameTime << (run.hitch ? " with a hitch" : ""));
        PictureWorld w({kMissingTile}, run.frameTime);
        const float start = w.TileAt(4).x;
        const double began = w->time().time;
        w.Picture().Move(4);
        EXPECT_FALSE(w.Picture().canMove);
        w.Picture().Move(1);  // refused while sliding
        if (run.hitch) w->Step(0.25);
        while (!w.Picture().canMove && w->time().time - began < 2) {
            EXPECT_GT(w.TileAt(4).x, start - 120 - 1e-3);
            w.Step();
        }
        EXPECT_NEAR(w->time().time - began, 0.5, run.frameTime + 1e-6);
        EXPECT_EQ(w.TileAt(4), (Vector3{start - 120, w.TileAt(4).y, 0}));
        EXPECT_EQ(w.Picture().sliceMapper[1], (Vector2{0, 1})) << "the refused tap moved nothing";
    }
}

// Home without the tile's item the picture stays playable; with it the
// picture finishes and only the missing tile moves. Reopened later, a
// picture solved with the item shows finished at once.
TEST(SlidingPicture, FinishingNeedsTheMissingTilesItem) {
    PictureWorld without(std::vector<std::string>{});
    without.Slide(4);
    without.Slide(5);
    EXPECT_FALSE(without.Picture().finished);
    EXPECT_TRUE(without.Picture().canMove);
    EXPECT_TRUE(without.Active("Picture Close"));
    EXPECT_TRUE(without.On<Button>("Picture Reset").interactable);
    EXPECT_TRUE(without.Active("Tile Faded"));

    without.Hold(kMissingTile);
    without.AnyObject("Picture Panel").SetActive(false);
    without.Open("Picture Panel");
    EXPECT_TRUE(without.Picture().finished) << "the completion test runs on enabling";
    EXPECT_FALSE(without.Active("Picture Close"));
    EXPECT_FALSE(without.On<Button>("Picture Reset").interactable);
    EXPECT_TRUE(without.Active("Tile Ready"));
    const Vector3 tile4 = without.TileAt(4);
    without.Slide(4);
    EXPECT_EQ(without.TileAt(4), tile4);
}

// The reset puts every tile, the scene copy and the gap back as authored.
TEST(SlidingPicture, ResetRestoresTheAuthoredLayout) {
    PictureWorld w;
    const Vector3 tile4 = w.TileAt(4), copy4 = w.CopyAt(4);
    const std::vector<Vector2> mapper = w.Picture().sliceMapper;
    w.Slide(4);
    w.Picture().ResetTiles();
    EXPECT_EQ(w.TileAt(4), tile4);
    EXPECT_EQ(w.CopyAt(4), copy4);
    EXPECT_EQ(w.Picture().sliceMapper, mapper);
    EXPECT_EQ(w.Picture().emptyIndex, (Vector2{1, 1}));
    EXPECT_EQ(w.Picture().emptySliceInScene, (Vector3{0, 0, 0}));
}

// The missing tile follows a drag only once the picture is finished; dropped
// beside the gap it goes back, dropped on it it fills it, shows in the scene
// copy, reports the riddle done and hides the picture.
TEST(MissingTile, IntoTheGapAndOutOfIt) {
    PictureWorld w;
    PictureSlideDragMissingItem& tile = w.On<PictureSlideDragMissingItem>("Loose Tile");
    const Vector2 home = w.CentreOf("Loose Tile");
    w.Drag(home, w.CentreOf("Picture Gap"));
    EXPECT_EQ(w.CentreOf("Loose Tile"), home) << "not finished: the tile stays";

    w.Slide(4);
    w.Slide(5);
    ASSERT_TRUE(w.Picture().finished);
    w.Drag(home, home + Vector2{0, 200});
    w.Step();
    EXPECT_EQ(w.CentreOf("Loose Tile"), home) << "dropped off the gap, it goes back";
    EXPECT_FALSE(tile.finished);

    w.Drag(home, w.CentreOf("Picture Gap"));
    w.Step();
    EXPECT_TRUE(tile.finished);
    EXPECT_FALSE(w.Active("Picture Panel"));
    EXPECT_TRUE(w.Active("Copy Missing Tile"));
    EXPECT_EQ(w.On<Image>("Picture Gap").color, Color::white());
    EXPECT_TRUE(w.data().steps[189]) << "the picture's riddle flag";
    EXPECT_FALSE(w.data().isOnCanvas);
    EXPECT_TRUE(w.data().HasItem(kMissingTile)) << "the tile's item is not used up";
}

// ---------------- The drop targets and the gem hand ----------------

class HandWorld : public BoardRoomWorld {
public:
    explicit HandWorld(std::vector<std::string> held = {kRedGem, kGreenGem}) : BoardRoomWorld(1.0 / 60.0, held) {
        Open("Hand Panel");
    }
    ThanosHandRiddleController& Hand() { return On<ThanosHandRiddleController>("Hand Panel"); }
    DragUIWantObject& Red() { return On<DragUIWantObject>("Red Socket"); }
    DragUIWantObject& Green() { return On<DragUIWantObject>("Green Socket"); }
    void DragGem(const std::string& slot, const std::string& socket) {
        Drag(CentreOf(slot), CentreOf(socket));
        Step();
    }
};

// A gem dragged from the hand's own slot onto a socket: the right one is
// used up, shows in the socket and on the statue and sets its flag; the
// wrong one is refused; a drop beside the socket does nothing.
TEST(DropTarget, RightWrongAndBeside) {
    struct Row {
        const char* name;
        const char* slot;
        const char* socket;
        bool placed;
        bool refused;
    };
    const Row rows[] = {
        {"the red gem on its socket", "Red Gem Slot", "Red Socket", true, false},
        {"the red gem on the green socket", "Red Gem Slot", "Green Socket", false, true},
        {"the red gem beside the sockets", "Red Gem Slot", "Hand Closed", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HandWorld w;
        w.ForgetSounds();
        w.DragGem(row.slot, row.socket);
        EXPECT_EQ(w.Red().done, row.placed);
        EXPECT_EQ(w.data().steps[191], row.placed);
        EXPECT_EQ(w.data().HasItem(kRedGem), !row.placed);
        EXPECT_EQ(w.Active("Statue Red Gem"), row.placed);
        EXPECT_EQ(w.Active("Red Gem Slot"), !row.placed);
        EXPECT_FLOAT_EQ(w.On<Image>("Red Socket Gem").color.a, row.placed ? 1 : 0);
        EXPECT_FALSE(w.Green().done);
        const std::vector<std::string> refusals = w.Plays("Green Socket");
        EXPECT_EQ(refusals.size(), row.refused ? 1u : 0u);
        EXPECT_TRUE(w.Green().dragItemName.empty()) << "the pointer-exit reset follows every release";
    }
}

// A target whose flag is set when its screen first opens shows the done
// look at once, without using the item again, and takes no more drops.
TEST(DropTarget, RestoredFromItsFlag) {
    BoardRoomWorld w(1.0 / 60.0, {kRedGem});
    w.data().steps[191] = true;
    w.Open("Hand Panel");
    DragUIWantObject& red = w.On<DragUIWantObject>("Red Socket");
    EXPECT_TRUE(red.done);
    EXPECT_TRUE(w.data().HasItem(kRedGem)) << "restoring uses nothing up";
    EXPECT_FALSE(w.Active("Red Gem Slot"));
    EXPECT_EQ(w.On<Image>("Red Socket Gem").color, Color::white());
    EXPECT_TRUE(w.Active("Statue Red Gem"));
}

// A gem placed, the game saved and read back: the next opening shows it in
// its socket, and it is no longer held.
TEST(DropTarget, APlacedGemSurvivesASaveAndLoad) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zedid-board-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent();
    o.dataFolder = folder;
    {
        BoardRoomWorld w(o, {kRedGem, kGreenGem});
        w.Open("Hand Panel");
        w.Drag(w.CentreOf("Red Gem Slot"), w.CentreOf("Red Socket"));
        w.Step();
        ASSERT_TRUE(w.On<DragUIWantObject>("Red Socket").done);
        ASSERT_TRUE(game::GameData::SaveGame().ok);
    }
    BoardRoomWorld fresh(o);
    const game::LoadResult loaded = game::SaveAndLoadSystem::LoadGame();
    ASSERT_EQ(loaded.state, game::SaveFileState::Readable);
    fresh.data().LoadFromGameDataBinary(loaded.get());
    fresh.Open("Hand Panel");
    EXPECT_TRUE(fresh.On<DragUIWantObject>("Red Socket").done);
    EXPECT_FALSE(fresh.On<DragUIWantObject>("Green Socket").done);
    EXPECT_FALSE(fresh.data().HasItem(kRedGem));
    EXPECT_TRUE(fresh.data().HasItem(kGreenGem));
    EXPECT_TRUE(fresh.Active("Green Gem Slot"));
    EXPECT_FALSE(fresh.Active("Red Gem Slot"));
    std::filesystem::remove_all(folder);
}

// A gem picked up after the hand was first opened can still be placed.
TEST(DropTarget, AGemPickedUpLaterShowsAtTheNextOpening) {
    BoardRoomWorld w;
    w.Open("Hand Panel");
    EXPECT_FALSE(w.Active("Red Gem Slot"));
    w.AnyObject("Hand Panel").SetActive(false);
    w.Step();
    w.Hold(kRedGem);
    w.Open("Hand Panel");
    EXPECT_TRUE(w.Active("Red Gem Slot"));
    EXPECT_EQ(w.On<game::InventorySlot>("Red Gem Slot").ItemName, kRedGem);
}

// Both gems in: the hand opens on its key and hides its close control
// until the key is taken, which reports the riddle done on the canvas.
TEST(GemHand, OpensOnBothGemsAndTheKeyFinishesIt) {
    HandWorld w;
    EXPECT_TRUE(w.data().isOnCanvas);
    w.DragGem("Red Gem Slot", "Red Socket");
    EXPECT_FALSE(w.Hand().finished);
    EXPECT_TRUE(w.Active("Hand Close"));
    w.DragGem("Green Gem Slot", "Green Socket");
    EXPECT_TRUE(w.Hand().finished);
    EXPECT_FALSE(w.Active("Hand Close"));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Active("Hand Open"));
    EXPECT_TRUE(w.Active("Hand Key"));

    w.Tap("Hand Key");
    w.Tap("PickUp Confirm");
    w.Step();
    EXPECT_TRUE(w.data().HasItem("کلید دست سنگی"));
    EXPECT_FALSE(w.Active("Hand Key"));
    EXPECT_TRUE(w.Active("Hand Close"));
    EXPECT_TRUE(w.data().steps[190]) << "the hand's riddle flag";
    EXPECT_TRUE(w.data().isOnCanvas);
    w.Tap("Hand Close");
    EXPECT_FALSE(w.data().isOnCanvas);
}

}  // namespace
