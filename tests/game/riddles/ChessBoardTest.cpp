#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/riddles/chess/ChessCell.h"
#include "game/riddles/chess/ChessManager.h"
#include "game/riddles/chess/ChessPieces.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using game::ChessCell;
using game::ChessManager;
using game::ChessPieces;
using riddle_test::RiddleWorld;
using Piece = game::ChessPieces::ChessPiece;
using Square = std::pair<int, int>;

namespace {

class ChessWorld : public RiddleWorld {
public:
    explicit ChessWorld(double frameTime = 1.0 / 60.0) : RiddleWorld(frameTime) {
        LoadFixtureScene("riddles-chess");
        Step();
    }
    ChessManager& Board() { return On<ChessManager>("Board"); }
    ChessCell& Cell(int x, int y) { return *Board().FindCell(x, y); }
    ChessPieces& Rook() { return On<ChessPieces>("White Rook"); }
    // The squares marked for a move and for a take.
    std::set<Square> Marked(float scale) {
        std::set<Square> out;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                ChessCell& cell = Cell(x, y);
                if (cell.Marked() && cell.circle->transform().localScale().x == scale) out.insert({x, y});
            }
        return out;
    }
};

// One table of piece, square and neighbours: the move marks (marker at
// 0.7, plain colour) and the take marks (marker at 0.1, hit colour).
TEST(ChessBoard, EachPieceMarksItsMovesAndTakes) {
    struct Row {
        const char* name;
        Piece piece;
        Square at;
        std::vector<Square> own, opposing;
        std::set<Square> moves, takes;
    };
    const std::vector<Row> rows = {
        {"rook: lines stop at pieces", Piece::Rock, {3, 3}, {{3, 5}}, {{5, 3}},
         {{3, 4}, {3, 2}, {3, 1}, {3, 0}, {4, 3}, {2, 3}, {1, 3}, {0, 3}}, {{5, 3}}},
        {"bishop: four diagonals", Piece::Bishop, {2, 2}, {}, {{4, 4}},
         {{3, 3}, {1, 1}, {0, 0}, {3, 1}, {4, 0}, {1, 3}, {0, 4}}, {{4, 4}}},
        {"queen: rook and bishop lines", Piece::Queen, {0, 0}, {{0, 2}}, {{2, 2}},
         {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {1, 1}}, {{2, 2}}},
        {"king: a step onto an opposing piece is a plain move", Piece::King, {4, 4}, {{5, 5}}, {{3, 3}},
         {{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 3}, {5, 4}}, {}},
        {"knight: jumps, own squares left out", Piece::Knight, {1, 0}, {{3, 1}}, {{2, 2}}, {{0, 2}}, {{2, 2}}},
        {"pawn: steps onto a piece ahead, takes diagonally", Piece::Pawn, {3, 1}, {}, {{3, 2}, {4, 2}}, {{3, 2}}, {{4, 2}}},
        {"pawn: blocked by its own", Piece::Pawn, {3, 6}, {{3, 7}}, {{2, 5}}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChessWorld w;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) w.Cell(x, y).Fill = ChessCell::kEmpty;
        ChessPieces& piece = w.Rook();
        piece.chessPiece = row.piece;
        piece.X = row.at.first;
        piece.Y = row.at.second;
        w.Cell(row.at.first, row.at.second).Fill = ChessCell::kOwn;
        for (const Square& s : row.own) w.Cell(s.first, s.second).Fill = ChessCell::kOwn;
        for (const Square& s : row.opposing) w.Cell(s.first, s.second).Fill = ChessCell::kOpposing;
        w.Cell(7, 7).HighlightCell();  // a mark left from before is cleared
        piece.OnClick();
        EXPECT_EQ(w.Marked(0.7f), row.moves);
        EXPECT_EQ(w.Marked(0.1f), row.takes);
        for (const Square& s : row.takes)
            EXPECT_EQ(w.Cell(s.first, s.second).image->color, w.Cell(s.first, s.second).HitColor);
        for (const Square& s : row.moves)
            EXPECT_EQ(w.Cell(s.first, s.second).image->color, w.Cell(s.first, s.second).normalColor);
    }
}

// A tap on a take mark slides the rook there at its speed, landing exactly;
// the piece there is taken, the squares' fills follow, and taps while it
// slides or on unmarked squares do nothing.
TEST(ChessBoard, ATapOnAMarkSlidesThePieceAndTakes) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        ChessWorld w(frame);
        w.Cell(3, 3).Fill = ChessCell::kOwn;
        w.Cell(5, 3).Fill = ChessCell::kOpposing;
        w.Cell(6, 6).Fill = ChessCell::kOpposing;
        w.Tap("White Rook");
        EXPECT_EQ(w.Board().chessPieces.get(), &w.Rook());
        w.Tap("Cell 6 5");  // not marked
        EXPECT_FALSE(w.Board().WhileMove);
        const Vector3 target = w.Cell(5, 3).transform().position();
        w.Tap("Cell 5 3");
        ASSERT_TRUE(w.Board().WhileMove);
        EXPECT_EQ(w.Cell(3, 3).Fill, ChessCell::kEmpty);
        EXPECT_TRUE(w.Marked(0.7f).empty() && w.Marked(0.1f).empty());
        w.On<ChessPieces>("Black Knight").OnClick();
        EXPECT_EQ(w.Board().chessPieces.get(), &w.Rook()) << "a tap while sliding is ignored";
        // 120 pixels at 300 per second: 0.4 s, the tap's own frame included.
        w.StepSeconds(0.3);
        EXPECT_TRUE(w.Board().WhileMove);
        w.StepSeconds(0.15);
        EXPECT_FALSE(w.Board().WhileMove);
        EXPECT_EQ(w.Rook().transform().position().x, target.x);
        EXPECT_EQ(w.Rook().transform().position().y, target.y);
        EXPECT_EQ(w.Rook().X, 5);
        EXPECT_EQ(w.Cell(5, 3).Fill, ChessCell::kOwn);
        w.Step();
        EXPECT_EQ(engine::GameObject::Find("Black Pawn"), nullptr) << "taken";
        EXPECT_FALSE(w.Board().chessPieces);
    }
}

// A take whose piece cannot be found is logged and the move still ends.
TEST(ChessBoard, ATakeWithNoPieceThereIsLoggedAndSkipped) {
    ChessWorld w;
    w.Cell(3, 3).Fill = ChessCell::kOwn;
    w.Cell(3, 5).Fill = ChessCell::kOpposing;  // no piece stands there
    w.Rook().OnClick();
    w.Tap("Cell 3 5");
    ASSERT_TRUE(w.RunUntil([&] { return !w.Board().WhileMove; }, 2));
    EXPECT_TRUE(w.SawLog("no piece stands on the taken cell 3,5"));
    EXPECT_EQ(w.Rook().Y, 5);
}

// The threat test nobody calls: the cells each piece threatens; the queen
// threatens none.
TEST(ChessBoard, ThreatenedCellsDecideTheKingsSafety) {
    ChessWorld w;
    ChessPieces& knight = w.On<ChessPieces>("Black Knight");
    EXPECT_FALSE(w.Board().IsSafeCellForWhiteKing(5, 4)) << "the knight at 6,6 reaches 5,4";
    EXPECT_TRUE(w.Board().IsSafeCellForWhiteKing(0, 0));
    knight.chessPiece = Piece::Queen;
    EXPECT_TRUE(knight.WhichCellsAreMine().empty());
    knight.chessPiece = Piece::Rock;
    EXPECT_EQ(knight.WhichCellsAreMine().size(), 14u) << "its lines to the edge, through pieces";
}

}  // namespace
