// The board riddles of the sample room: the chess board, the gears and the
// balance scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/riddles/board/ChessRiddleController.h"
#include "game/riddles/board/GearRiddleController.h"
#include "game/riddles/board/GearsMoveController.h"
#include "game/riddles/board/ScaleRiddleController.h"
#include "game/riddles/board/ScaleRiddlePlaceObjects.h"
#include "tests/game/riddles/BoardRoomWorld.h"

using namespace engine;
using board_test::BoardRoomWorld;
using game::ChessRiddleController;
using game::GearRiddleController;
using game::GearsMoveController;
using game::ScaleRiddleController;
using game::ScaleRiddlePlaceObjects;

namespace {

// ---------------- The chess board ----------------

class ChessWorld : public BoardRoomWorld {
public:
    ChessWorld() { Open("Chess Panel"); }
    ChessRiddleController& Board() { return On<ChessRiddleController>("Chess Board"); }
    // The name of the piece image on a square.
    std::string PieceOn(int square) {
        return Board().transform().GetChild(square)->GetChild(0)->gameObject().name;
    }
    Color SquareColour(int square) {
        return Board().transform().GetChild(square)->gameObject().GetComponent<Image>()->color;
    }
    int PlaceOf(const std::string& name, int fallback = -1) {
        for (const game::ChessPiece& p : data().chessBoard.pieces)
            if (p.pieceName == name) return p.placeIndex;
        return fallback;
    }
    std::vector<std::string> Sounds() { return Plays("Chess Board"); }
    // Every piece of the back row straight down two rows: the sample's solution.
    void Solve() {
        for (int square = 0; square < 8; ++square) {
            Board().Select(square);
            Board().Select(square + 8);
        }
        Step();
    }
};

// Taps on squares: a piece is picked up by a tap and put down only on an
// empty square; every other tap with a piece in hand is refused and keeps it.
TEST(ChessRiddle, SelectMoveAndErrorTable) {
    struct Row {
        const char* name;
        std::vector<int> taps;
        int selected;
        std::string on0, on8;
        bool lastWasError;
    };
    const Row rows[] = {
        {"an empty square with nothing in hand", {8}, -1, "Rook", "Empty", false},
        {"a piece is picked up", {0}, 0, "Rook", "Empty", false},
        {"the picked piece tapped again", {0, 0}, 0, "Rook", "Empty", true},
        {"another piece with one in hand", {0, 1}, 0, "Rook", "Empty", true},
        {"a square that is none", {0, 99}, 0, "Rook", "Empty", true},
        {"a move to an empty square", {0, 8}, -1, "Empty", "Rook", false},
        {"a move, then the moved piece again", {0, 8, 8}, 8, "Empty", "Rook", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChessWorld w;
        w.ForgetSounds();
        for (int square : row.taps) w.Board().Select(square);
        EXPECT_EQ(w.Board().fromIndex, row.selected);
        EXPECT_EQ(w.PieceOn(0), row.on0);
        EXPECT_EQ(w.PieceOn(8), row.on8);
        const std::vector<std::string> sounds = w.Sounds();
        EXPECT_EQ(sounds.size(), row.taps.size() - (row.taps == std::vector<int>{8} ? 1 : 0));
        if (!sounds.empty()) {
            EXPECT_EQ(sounds.back().find("sfx-creak") != std::string::npos, row.lastWasError);
        }
        if (row.selected >= 0) {
            EXPECT_EQ(w.SquareColour(row.selected), (Color{0, 1, 0, 1}));
        }
    }
}

// A move writes the game state: only the piece of that name on the source
// square moves, so two bishops stay two.
TEST(ChessRiddle, AMoveRecordsThePieceOfThatNameOnItsSquare) {
    ChessWorld w;
    w.Board().Select(5);  // the second bishop
    w.Board().Select(13);
    std::vector<int> bishops;
    for (const game::ChessPiece& p : w.data().chessBoard.pieces)
        if (p.pieceName == "Bishop") bishops.push_back(p.placeIndex);
    EXPECT_EQ(bishops, (std::vector<int>{2, 13}));
    EXPECT_EQ(w.SquareColour(5), (Color{0, 1, 0, 0}));
    Image* emptied = w.Board().transform().GetChild(5)->GetChild(0)->gameObject().GetComponent<Image>();
    EXPECT_FALSE(emptied->sprite);
    EXPECT_EQ(emptied->color, w.Board().fromColor);
    // Reopened, the board is drawn from the game state.
    w.AnyObject("Chess Panel").SetActive(false);
    w.Open("Chess Panel");
    EXPECT_EQ(w.PieceOn(13), "Bishop");
    EXPECT_EQ(w.PieceOn(5), "Empty");
}

// Solved: the squares stop answering and the board opens on its key;
// taking the key reports the riddle done and leaves the modal state raised
// until the player closes the board.
TEST(ChessRiddle, SolvedOpensOnTheKeyWhosePickUpFinishesTheRiddle) {
    ChessWorld w;
    EXPECT_TRUE(w.data().isOnCanvas);
    w.Solve();
    EXPECT_TRUE(w.Board().finished);
    Button* piece = w.Board().transform().GetChild(8)->GetChild(0)->gameObject().GetComponent<Button>();
    EXPECT_EQ(piece->onClick.listenerCount(), 0u) << "the squares no longer answer";
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Active("Chess Key Holder")) << "the board's Open animation shows the key";
    EXPECT_FALSE(w.data().steps[188]);

    w.Tap("Chess Key");
    w.Tap("PickUp Confirm");
    w.Step();
    EXPECT_TRUE(w.data().steps[188]) << "the riddle's flag";
    EXPECT_TRUE(w.data().HasItem("کلید صفحهٔ شطرنج"));
    EXPECT_FALSE(w.Active("Chess Key Holder"));
    EXPECT_FALSE(w.On<Animator>("Chess Panel").enabled());
    EXPECT_TRUE(w.Active("Chess Close"));
    EXPECT_TRUE(w.data().isOnCanvas) << "the board stays until closed";
    w.Tap("Chess Close");
    EXPECT_FALSE(w.data().isOnCanvas);
    EXPECT_FALSE(w.Active("Chess Panel"));
}

// A target whose place is no square keeps whatever it held; targets left
// unmet keep the board shut, and a piece standing on no square is left off.
TEST(ChessRiddle, TargetsAndPiecesOffTheBoard) {
    ChessWorld w;
    w.Board().correctPattern[0].piecePlace = 99;
    w.Board().patternOk[0] = false;
    w.Solve();
    EXPECT_FALSE(w.Board().patternOk[0]);
    EXPECT_FALSE(w.Board().finished);

    ChessWorld met;
    met.Board().correctPattern[0].piecePlace = -1;
    met.Board().patternOk[0] = true;
    met.Solve();
    EXPECT_TRUE(met.Board().patternOk[0]);
    EXPECT_TRUE(met.Board().finished);

    BoardRoomWorld off;
    off.data().chessBoard.pieces[0].placeIndex = 40;
    off.Open("Chess Panel");
    ChessRiddleController& board = off.On<ChessRiddleController>("Chess Board");
    EXPECT_EQ(board.transform().GetChild(0)->GetChild(0)->gameObject().name, "Empty");
    EXPECT_EQ(board.transform().GetChild(1)->GetChild(0)->gameObject().name, "Knight");
    EXPECT_EQ(off.CountLog("no square"), 1);
}

// ---------------- The gears ----------------

class GearWorld : public BoardRoomWorld {
public:
    explicit GearWorld(std::vector<std::string> held = {board_test::kGearTwo, board_test::kGearThree, board_test::kGearBig},
                       bool alternate = false)
        : BoardRoomWorld(1.0 / 60.0, held) {
        Riddle().useAlternateHasWon = alternate;
        Open("Gear Panel");
        ForgetSounds();
    }
    GearRiddleController& Riddle() { return On<GearRiddleController>("Gear Riddle"); }
    // The item on each place.
    std::vector<int> Places() { return Riddle().placeIndexHasItem; }
    void Put(int item, int place) {
        Riddle().SelectItem(item);
        Riddle().SelectPlace(place);
    }
    int Refusals() { return static_cast<int>(Plays("Gear Riddle").size()); }
};

// The default weights 0, 1, 1, 2 serve items and places alike: an item goes
// only on a place at least as heavy.
TEST(GearRiddle, WeightsDecideWhereAnItemFits) {
    struct Row {
        const char* name;
        int item, place;
        bool fits;
    };
    const Row rows[] = {
        {"the big gear on place 0", 3, 0, false}, {"the big gear on place 1", 3, 1, false},
        {"the big gear on place 2", 3, 2, false}, {"item 1 on place 0", 1, 0, false},
        {"item 1 on place 2", 1, 2, true},        {"item 2 on place 1", 2, 1, true},
        {"item 0 on place 0", 0, 0, true},        {"item 0 on place 1", 0, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GearWorld w;
        if (row.item == 0) w.Riddle().SelectPlace(3);  // item 0 starts on place 3
        w.Put(row.item, row.place);
        EXPECT_EQ(w.Places()[row.place], row.fits ? row.item : -1);
        EXPECT_EQ(w.Refusals(), row.fits ? 0 : 1);
        EXPECT_EQ(w.Riddle().currentSelectedItem, row.fits ? -1 : row.item) << "a refusal keeps the selection";
    }
}

// Item 0 starts on place 3; it is taken back and every gear put on its
// place. Items 1 and 2 win in either order under the normal rule; the
// alternate rule wants each on its own place. A win uses up the gears the
// player carried and starts the gear display.
TEST(GearRiddle, TheWinningLayouts) {
    struct Row {
        const char* name;
        bool alternate;
        std::vector<std::pair<int, int>> puts;
        bool won;
    };
    const Row rows[] = {
        {"normal, in order", false, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, true},
        {"normal, 1 and 2 swapped", false, {{0, 0}, {2, 1}, {1, 2}, {3, 3}}, true},
        {"normal, item 0 elsewhere", false, {{0, 1}, {1, 2}, {3, 3}}, false},
        {"alternate, in order", true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, true},
        {"alternate, 1 and 2 swapped", true, {{0, 0}, {2, 1}, {1, 2}, {3, 3}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GearWorld w({board_test::kGearTwo, board_test::kGearThree, board_test::kGearBig, "چرخ‌دندهٔ کوچک"}, row.alternate);
        const int first = row.alternate ? 3 : 0;
        EXPECT_EQ(w.Places()[3], first);
        w.Riddle().SelectPlace(3);
        for (auto [item, place] : row.puts) w.Put(item, place);
        w.Step();
        EXPECT_EQ(w.Riddle().won(), row.won);
        EXPECT_EQ(w.Active("Gear Close"), !row.won);
        EXPECT_EQ(w.Active("Gears Display"), row.won);
        EXPECT_EQ(w.data().HasItem(board_test::kGearBig), !row.won);
        EXPECT_EQ(w.data().HasItem("چرخ‌دندهٔ کوچک"), !(row.won && row.alternate)) << "item 0 goes only under the alternate rule";
        if (row.won) {
            const std::vector<int> before = w.Places();
            w.Riddle().SelectPlace(0);  // no take-back after a win
            EXPECT_EQ(w.Places(), before);
        }
    }
}

// Gears not carried are hidden in the tray and cannot be picked; picking the
// picked gear again puts it down; the markers show the free places.
TEST(GearRiddle, TheTrayAndTheSelection) {
    GearWorld w({board_test::kGearTwo});
    EXPECT_TRUE(w.Active("Gear Item 1"));
    EXPECT_FALSE(w.Active("Gear Item 2"));
    EXPECT_FALSE(w.On<Button>("Gear Slot 3").interactable);
    w.Riddle().SelectItem(3);
    EXPECT_EQ(w.Riddle().currentSelectedItem, -1);
    w.Riddle().SelectItem(1);
    EXPECT_EQ(w.Riddle().currentSelectedItem, 1);
    EXPECT_EQ(w.On<Image>("Gear Slot 1").color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(w.Active("Gear Marker 0"));
    EXPECT_FALSE(w.Active("Gear Marker 3")) << "place 3 holds item 0";
    w.Riddle().SelectItem(1);
    EXPECT_EQ(w.Riddle().currentSelectedItem, -1);
    EXPECT_EQ(w.On<Image>("Gear Slot 1").color, Color::white());
    EXPECT_FALSE(w.Active("Gear Marker 0"));
    w.Riddle().SelectItem(0);
    EXPECT_EQ(w.Riddle().currentSelectedItem, -1) << "item 0 lies on place 3";
}

// The display turns each gear by its speed times the frame time; a ratio of
// 0 stops the gears it drives, with one warning.
TEST(GearsMove, SpeedsFromTheDriveAndTheRatios) {
    struct Row {
        float right, left;
        float drivenRight, drivenLeft;
        int warnings;
    };
    const Row rows[] = {{2, 1.5f, 45, 60, 0}, {0, 3, 0, 30, 1}};
    for (const Row& row : rows) {
        BoardRoomWorld w;
        GearsMoveController& gears = w.On<GearsMoveController>("Gears Display");
        gears.rightSideRatio = row.right;
        gears.leftSideRatio = row.left;
        w.Open("Gear Panel");
        w.AnyObject("Gears Display").SetActive(true);
        EXPECT_FLOAT_EQ(gears.drivenRPMRight, row.drivenRight);
        EXPECT_FLOAT_EQ(gears.drivenRPMLeft, row.drivenLeft);
        EXPECT_FLOAT_EQ(gears.drivenRPMMid, row.drivenLeft);
        const float right0 = gears.right->localEulerZ(), left0 = gears.left->localEulerZ();
        w.StepSeconds(1.0);
        EXPECT_NEAR(Mathf::DeltaAngle(right0, gears.right->localEulerZ()), 90, 3);
        EXPECT_NEAR(Mathf::DeltaAngle(left0, gears.left->localEulerZ()), -row.drivenLeft, 3);
        EXPECT_EQ(w.CountLog("its gears stand still"), row.warnings);
    }
}

// ---------------- The balance scale ----------------

class ScaleWorld : public BoardRoomWorld {
public:
    ScaleWorld() {
        Open("Scale Panel");
        ForgetSounds();
    }
    ScaleRiddlePlaceObjects& Scale() { return On<ScaleRiddlePlaceObjects>("Scale Riddle"); }
    // Tray item `id` onto place `place`.
    void Put(int id, int place) {
        Scale().SelectItem(id);
        Scale().SelectPlace(place);
    }
    static float Angle(const Transform& beam) { return Mathf::DeltaAngle(0, beam.localEulerZ()); }
};

// The right beam leans with group 1 against group 2, the left with group 0
// against both, ten degrees a unit.
TEST(ScaleRiddle, BeamsFollowTheGroups) {
    struct Row {
        float g0, g1, g2;
        float right, left;
    };
    const Row rows[] = {{6, 3, 3, 0, 0}, {6, 2, 4, -20, 0}, {2, 1, 1, 0, 0}, {0, 1, 0, 10, -10}};
    ScaleWorld w;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.g0 << "/" << row.g1 << "/" << row.g2);
        w.Scale().totalWeights = {row.g0, row.g1, row.g2};
        w.Step();
        EXPECT_NEAR(ScaleWorld::Angle(*w.Scale().rightSideScale), row.right, 1e-3);
        EXPECT_NEAR(ScaleWorld::Angle(*w.Scale().leftSideScale), row.left, 1e-3);
    }
}

// The tray holds 3, 3, 2, 1, 2, 1. Full and level (6 = 3 + 3) solves the
// scale: it locks, hides its close control and 1.5 s later runs its script,
// which closes the screen. Unlevel, or level with an empty group or no
// script, it stays open to moves.
TEST(ScaleRiddle, FullAndLevelWithEveryGroupAboveZeroSolves) {
    struct Row {
        const char* name;
        std::vector<int> trayForPlace;
        std::vector<float> weights;
        bool withScript;
        bool solved;
    };
    const std::vector<float> sample = {3, 3, 2, 1, 2, 1};
    const Row rows[] = {
        {"6 = 3 + 3", {0, 1, 2, 3, 4, 5}, sample, true, true},
        {"6, 2 and 4", {0, 1, 3, 5, 2, 4}, sample, true, false},
        {"level with every group empty", {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, true, false},
        {"level without a script", {0, 1, 2, 3, 4, 5}, sample, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScaleWorld w;
        w.Scale().weights = row.weights;
        if (!row.withScript) w.Scale().postAction = {};
        for (int place = 0; place < 6; ++place) w.Put(row.trayForPlace[place], place);
        EXPECT_EQ(w.Scale().done, row.solved);
        w.StepSeconds(1.4);
        EXPECT_EQ(w.Active("Scale Close"), !row.solved);
        EXPECT_TRUE(w.Active("Scale Panel")) << "the script waits 1.5 s";
        w.StepSeconds(0.2);
        EXPECT_EQ(w.Active("Scale Panel"), !row.solved);
        EXPECT_EQ(w.data().steps[193], row.solved);
        if (!row.solved) {
            w.Scale().SelectPlace(5);  // still playable: the item comes back
            EXPECT_TRUE(w.Scale().vacancy[5]);
        }
    }
}

// A placed item leaves the tray (the sample empties its slots); a tap on a
// full pan with nothing selected takes it back; a reset empties every pan.
TEST(ScaleRiddle, PlacingTakingBackAndReset) {
    ScaleWorld w;
    w.Put(0, 0);
    EXPECT_FALSE(w.Scale().vacancy[0]);
    EXPECT_FLOAT_EQ(w.Scale().totalWeights[0], 3);
    EXPECT_FLOAT_EQ(w.On<Image>("Weight 0").color.a, 0);
    EXPECT_FALSE(w.On<Button>("Weight 0").interactable);
    EXPECT_FLOAT_EQ(w.On<Image>("Pan 0").color.a, 1);
    w.Put(2, 2);
    w.Scale().SelectPlace(0);
    EXPECT_TRUE(w.Scale().vacancy[0]);
    EXPECT_FLOAT_EQ(w.Scale().totalWeights[0], 0);
    EXPECT_FLOAT_EQ(w.On<Image>("Weight 0").color.a, 1);
    EXPECT_TRUE(w.On<Button>("Weight 0").interactable);
    w.Scale().ResetOrder();
    EXPECT_FLOAT_EQ(w.Scale().totalWeights[1], 0);
    EXPECT_TRUE(w.Scale().vacancy[2]);
    EXPECT_FLOAT_EQ(w.On<Image>("Pan 2").color.a, 0);
    EXPECT_EQ(w.Plays("Scale Sounds").size(), 2u) << "one placing sound per item put down";
}

// The handles take minus the z component of the beam's quaternion as
// degrees: within a degree of level whatever the beam does.
TEST(ScaleRiddle, HandlesHangLevel) {
    ScaleWorld w;
    w.Scale().totalWeights = {0, 2, 0};
    w.Step();
    w.Step();
    const Transform& beam = *w.On<ScaleRiddleController>("Scale Sounds").top;
    const float q = beam.rotation().z;
    // The small beam leans 20 degrees on a stand kept within a degree of level.
    EXPECT_NEAR(q, std::sin(10 * Mathf::Deg2Rad), 2e-3);
    const Transform& handle = *w.On<ScaleRiddleController>("Scale Sounds").leftHandle;
    EXPECT_NEAR(Mathf::DeltaAngle(0, handle.eulerAngles().z), -q, 1e-3);
}

}  // namespace
