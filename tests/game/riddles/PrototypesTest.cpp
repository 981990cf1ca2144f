#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "game/riddles/prototypes/GPSMoveController.h"
#include "game/riddles/prototypes/PatrolController.h"
#include "game/riddles/prototypes/PatrolTrigger.h"
#include "game/riddles/prototypes/PicturePuzzleController.h"
#include "game/riddles/prototypes/PuzzleHolder.h"
#include "game/riddles/prototypes/PuzzlePiece.h"
#include "game/riddles/prototypes/SortSymbolRiddle.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using riddle_test::RiddleWorld;

namespace {

class PrototypesWorld : public RiddleWorld {
public:
    explicit PrototypesWorld(double frameTime = 1.0 / 60.0) : RiddleWorld(frameTime) {
        LoadFixtureScene("riddles-prototypes");
        Step();
    }
    game::PicturePuzzleController& Puzzle() { return On<game::PicturePuzzleController>("Puzzle"); }
    void Place(const std::string& piece, const std::string& holder) {
        On<game::PuzzlePiece>(piece).OnClick();
        On<game::PuzzleHolder>(holder).OnClick();
        Step();
    }
    std::string Label(const std::string& owner) {
        return Object(owner).transform().GetChild(0)->gameObject().GetComponent<Text>()->text;
    }
    game::SortSymbolRiddle& Symbols() { return On<game::SortSymbolRiddle>("Symbols"); }
    void MoveSymbol(int from, int to) {
        Symbols().Select(from);
        Symbols().Select(to);
    }
    game::GPSMoveController& Marker() { return On<game::GPSMoveController>("Marker"); }
    float X(const std::string& name) { return Object(name).transform().position().x; }
};

// Labels from the template; a piece on a holder of another Type stays
// tappable and is not counted; the right pieces everywhere write "Correct".
TEST(PicturePuzzle, PiecesFitTheirTypeAndTheRightCodesWin) {
    PrototypesWorld w;
    EXPECT_EQ(w.Label("Holder 1"), "Type 1");
    EXPECT_EQ(w.Label("Piece 3"), "Type 2");
    EXPECT_EQ(w.On<game::PuzzleHolder>("Holder 2").Code, 20);
    w.Place("Piece 1", "Holder 2");
    EXPECT_EQ(w.Puzzle().PieceCounter, 0);
    EXPECT_TRUE(w.On<Button>("Piece 1").interactable);
    EXPECT_FALSE(w.Puzzle().Source);
    w.Place("Piece 3", "Holder 2");  // the right Type, the wrong code
    w.Place("Piece 1", "Holder 1");
    EXPECT_EQ(w.Puzzle().PieceCounter, 2);
    EXPECT_FALSE(w.On<Button>("Piece 1").interactable);
    EXPECT_FALSE(w.On<Button>("Holder 1").interactable);
    EXPECT_EQ(w.Label("Holder 2"), "99");
    EXPECT_FALSE(w.Puzzle().finished) << "all placed, one code wrong";
    EXPECT_EQ(w.CountLog("Correct"), 0);

    PrototypesWorld right;
    right.Place("Piece 1", "Holder 1");
    right.Place("Piece 2", "Holder 2");
    right.Step();
    EXPECT_TRUE(right.Puzzle().finished);
    EXPECT_EQ(right.CountLog("Correct"), 1);
}

// A symbol travels a named route either way (the route turned round and
// back as needed); a move without a route, or from an empty place, does
// nothing; each move writes "win" or "lose".
TEST(SortSymbols, SymbolsTravelNamedRoutesEitherWay) {
    PrototypesWorld w;
    w.MoveSymbol(0, 2);  // no route "02" or "20"
    EXPECT_EQ(w.Symbols().CurrentPattern, (std::vector<std::string>{"A", "", ""}));
    EXPECT_EQ(w.Symbols().Source, -1);
    EXPECT_EQ(w.CountLog("lose") + w.CountLog("win"), 0);
    w.MoveSymbol(1, 0);  // place 1 holds nothing, so place 0 becomes the source
    EXPECT_EQ(w.Symbols().Source, 0);
    w.Symbols().Select(1);
    EXPECT_EQ(w.CountLog("lose"), 1);
    w.StepSeconds(1.3);  // a run takes 1 / 0.8 s
    EXPECT_NEAR(w.X("Symbol A"), 3, 1e-4);
    w.MoveSymbol(1, 2);
    EXPECT_EQ(w.CountLog("win"), 1);
    EXPECT_EQ(w.Symbols().Occupied, (std::vector<bool>{false, false, true}));
    w.StepSeconds(1.3);
    w.MoveSymbol(2, 1);  // route "12" backwards
    EXPECT_TRUE(w.Symbols().isReversed[1]);
    EXPECT_EQ(w.Object("12").transform().GetChild(0)->gameObject().name, "12 P3");
    w.StepSeconds(1.3);
    EXPECT_NEAR(w.X("Symbol A"), 3, 1e-4);
    w.MoveSymbol(1, 2);  // and forwards again
    EXPECT_FALSE(w.Symbols().isReversed[1]);
    EXPECT_EQ(w.Object("12").transform().GetChild(0)->gameObject().name, "12 P0");
    w.StepSeconds(1.3);
    EXPECT_NEAR(w.X("Symbol A"), 6, 1e-4);
    EXPECT_EQ(w.CountLog("win"), 2);
}

// The grid walk: rows centred, the path's names, moves by a cell, and each
// entered cell judged.
TEST(GridWalk, CellsEnteredAreJudged) {
    PrototypesWorld w;
    game::GPSMoveController& marker = w.Marker();
    EXPECT_EQ(w.On<GridLayout>("Grid").padding.top, 100) << "(500 - 100 x 3) / 2";
    EXPECT_EQ(marker.pathways, (std::vector<std::string>{"Image", "Image (2)"}));
    const Vector3 start = marker.transform().localPosition();
    marker.Move("E");
    marker.Move("N");
    marker.Move("Up");
    EXPECT_EQ(marker.transform().localPosition(), start + Vector3(100, 100, 0));
    marker.OnTriggerEnter(*w.Object("Image").GetComponent<BoxCollider>());
    EXPECT_EQ(w.CountLog("ok"), 1);
    marker.OnTriggerEnter(*w.Object("Image (1)").GetComponent<BoxCollider>());
    EXPECT_EQ(w.CountLog("lose"), 1);
    marker.OnTriggerEnter(*w.Object("Image (2)").GetComponent<BoxCollider>());
    EXPECT_EQ(w.CountLog("win"), 1);
}

// One point: the unit reaches it, waits and stays.
TEST(Patrol, OnePointIsReachedAndKept) {
    PrototypesWorld w;
    auto& guard = w.On<game::PatrolController>("Guard");
    w.StepSeconds(0.5);
    EXPECT_NEAR(w.X("Guard"), 2, 0.1);
    EXPECT_TRUE(guard.Wait);
    EXPECT_EQ(w.Object("Guard").transform().localScale().x, 1);
    w.StepSeconds(3);
    EXPECT_NEAR(w.X("Guard"), 2, 0.1);
    EXPECT_EQ(guard.PatternIndex, 0);
    EXPECT_EQ(w.X("Zedid Unit"), 5) << "the hero's unit does not patrol";
}

// Two points with a turn: the unit waits, looks back and forth, and goes on.
TEST(Patrol, PointsCycleWithTheirWaitsAndTurns) {
    PrototypesWorld w;
    auto& guard = w.On<game::PatrolController>("Guard");
    guard.Patterns[0].canTurn = true;
    guard.Patterns[0].turnDelay = 0.2f;
    guard.Patterns[0].turnDuration = 0.3f;
    guard.Patterns.push_back({&w.Object("Patrol Point 2").transform(), 0.5f, 4, false, 0, 0});
    ASSERT_TRUE(w.RunUntil([&] { return guard.Wait; }, 2));
    w.StepSeconds(0.25);
    EXPECT_FALSE(guard.FacingRight) << "turned round";
    w.StepSeconds(0.3);
    EXPECT_TRUE(guard.FacingRight) << "and back";
    w.StepSeconds(0.5);
    EXPECT_EQ(guard.PatternIndex, 1);
    w.StepSeconds(0.3);
    EXPECT_FALSE(guard.FacingRight);
    EXPECT_LT(w.X("Guard"), 1.5f);
    EXPECT_EQ(w.Object("Guard").transform().localScale().x, -1);
}

// Seen from the front with both inside the sight: lost, and from the next
// frame the game stands still; from behind, or alone, nothing happens.
TEST(Patrol, SeenFromTheFrontStopsTime) {
    PrototypesWorld w;
    auto& sight = w.On<game::PatrolTrigger>("Sight");
    auto& guard = w.On<game::PatrolController>("Guard");
    auto& hero = *w.Object("Zedid Unit").GetComponent<BoxCollider>();
    sight.OnTriggerEnter(*w.Object("Guard").GetComponent<BoxCollider>());
    sight.OnTriggerEnter(hero);
    guard.Wait = true;  // hold it still
    guard.FacingRight = false;
    w.Step();
    EXPECT_FALSE(sight.lost) << "behind it";
    sight.OnTriggerExit(hero);
    guard.FacingRight = true;
    w.Step();
    EXPECT_FALSE(sight.lost) << "the hero left the sight";
    sight.OnTriggerEnter(hero);
    w.Step();
    EXPECT_TRUE(sight.lost);
    EXPECT_EQ(Time::timeScale(), 1);
    w.Step();
    EXPECT_EQ(Time::timeScale(), 0);
}

}  // namespace
