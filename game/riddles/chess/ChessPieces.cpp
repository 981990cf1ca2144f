/*
 * Works out where a piece may go and shows it on the cells. OnClick makes the piece the manager's
 * selection and marks its cells from their Fill values; a later tap on a marked cell starts the
 * move. WhichCellsAreMine answers a separate question for the king's test and returns a list
 * instead of marking. Both rely on X and Y, which the manager updates when a slide ends.
 */
#include "game/riddles/chess/ChessPieces.h"

#include <cstdlib>

#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/chess/ChessCell.h"
#include "game/riddles/chess/ChessManager.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {
namespace {

// Signs are dropped first, so one test covers all eight jumps: (-1, 2) becomes (1, 2) and passes,
// (2, 2) fails.
bool KnightStep(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return (dx == 2 && dy == 1) || (dx == 1 && dy == 2);
}

}  // namespace

// A plain search by coordinates. Null means no such cell, which callers use as the edge of the
// board.
ChessCell* ChessPieces::Cell(int x, int y) const {
    for (const auto& cell : chessCells)
        if (cell && cell->X == x && cell->Y == y) return cell.get();
    return nullptr;
}

void ChessPieces::ResetAll() {
    for (const auto& cell : chessCells)
        if (cell) cell->ResetCell();
}

void ChessPieces::WalkLine(int dx, int dy, int steps) {
    for (int i = 1; i <= steps; ++i) {
        ChessCell* cell = Cell(X + dx * i, Y + dy * i);
        // A missing cell is skipped and does not end the line; the step count ends it.
        if (!cell) continue;
        // An own piece stops the line before its cell is marked, an opposing one after. From (1,
        // 1) going right with an opposing piece on (4, 1), cells 2 and 3 get the move mark, 4 the
        // hit mark and 5 nothing.
        if (cell->Fill == ChessCell::kOwn) return;
        if (cell->Fill == ChessCell::kOpposing) {
            cell->HitHighlightCell();
            return;
        }
        cell->HighlightCell();
    }
}

// The lengths of the lines are the board's own: each runs as far as the
// coordinate can go, and cells past the edge are simply not found.
void ChessPieces::MarkRookLines() {
    WalkLine(0, 1, 8 - Y);
    WalkLine(0, -1, Y);
    WalkLine(1, 0, 8 - X);
    WalkLine(-1, 0, X);
}

// Each diagonal is measured by one coordinate only, which is enough because the line leaves the
// board when either runs out. From (6, 2), up-right runs 8 - 2 = 6 steps; those past x = 8 find no
// cell.
void ChessPieces::MarkBishopLines() {
    WalkLine(1, 1, 8 - Y);
    WalkLine(-1, -1, Y);
    WalkLine(1, -1, 8 - X);
    WalkLine(-1, 1, X);
}

void ChessPieces::OnClick() {
    ChessManager* manager = chessManager.get();
    // Selecting during a slide would swap the piece that OnFrame is moving, so the tap is dropped.
    if (!RiddleChecks::Linked(manager != nullptr, *this, "chessManager") || manager->WhileMove) return;
    manager->chessPieces = this;
    switch (chessPiece) {
        case ChessPiece::Rock:
            // Old marks are cleared before new ones are set. Marks left from another piece would
            // still accept taps and send this piece there.
            ResetAll();
            MarkRookLines();
            break;
        case ChessPiece::Bishop:
            ResetAll();
            MarkBishopLines();
            break;
        case ChessPiece::Queen:
            ResetAll();
            MarkRookLines();
            MarkBishopLines();
            break;
        case ChessPiece::King:
            for (const auto& cell : chessCells) {
                if (!cell) continue;
                // Resetting and marking share one loop here, which works because each pass touches
                // only its own cell.
                cell->ResetCell();
                const int dx = cell->X - X, dy = cell->Y - Y;
                // A king's step onto an opposing piece shows the plain move mark.
                if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy) && cell->Fill != ChessCell::kOwn)
                    cell->HighlightCell();
            }
            break;
        case ChessPiece::Knight:
            for (const auto& cell : chessCells) {
                if (!cell) continue;
                cell->ResetCell();
                if (!KnightStep(cell->X - X, cell->Y - Y)) continue;
                if (cell->Fill == ChessCell::kOpposing) cell->HitHighlightCell();
                else if (cell->Fill == ChessCell::kEmpty) cell->HighlightCell();
            }
            break;
        case ChessPiece::Pawn: {
            ResetAll();
            // Forward is Y + 1. From (3, 1) the pawn looks at (4, 2) and (2, 2) for takes and at
            // (3, 2) for the step.
            for (int dx : {1, -1})
                if (ChessCell* take = Cell(X + dx, Y + 1); take && take->Fill == ChessCell::kOpposing) take->HitHighlightCell();
            // The step forward also lands on an opposing piece, and takes it.
            if (ChessCell* ahead = Cell(X, Y + 1); ahead && ahead->Fill != ChessCell::kOwn) ahead->HighlightCell();
            break;
        }
    }
}

// Unlike WalkLine this does not stop at a piece. Cells marked kOpposing are left out but the line
// goes on behind them: from (4, 4) upwards with an own piece on (4, 6), cells 5, 6, 7 and 8 are
// all collected.
void ChessPieces::CollectLine(int dx, int dy, int steps, std::vector<ChessCell*>& out) const {
    for (int i = 1; i <= steps; ++i)
        if (ChessCell* cell = Cell(X + dx * i, Y + dy * i); cell && cell->Fill != ChessCell::kOpposing) out.push_back(cell);
}

// The kind decides which Fill values count: king, rook and bishop lines leave out kOpposing, the
// knight takes only kEmpty, and the pawn only diagonals holding kOwn. King, Rock, Bishop and Pawn
// also clear the marks on the cells, so a caller that needs them must mark again.
std::vector<ChessCell*> ChessPieces::WhichCellsAreMine() {
    std::vector<ChessCell*> mine;
    switch (chessPiece) {
        case ChessPiece::King:
            for (const auto& cell : chessCells) {
                if (!cell) continue;
                cell->ResetCell();
                const int dx = cell->X - X, dy = cell->Y - Y;
                if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy) && cell->Fill != ChessCell::kOpposing)
                    mine.push_back(cell.get());
            }
            break;
        case ChessPiece::Rock:
            ResetAll();
            CollectLine(0, 1, 8 - Y, mine);
            CollectLine(0, -1, Y, mine);
            CollectLine(1, 0, 8 - X, mine);
            CollectLine(-1, 0, X, mine);
            break;
        case ChessPiece::Bishop:
            ResetAll();
            CollectLine(1, 1, 8 - Y, mine);
            CollectLine(-1, -1, Y, mine);
            CollectLine(1, -1, 8 - X, mine);
            CollectLine(-1, 1, X, mine);
            break;
        case ChessPiece::Knight:
            for (const auto& cell : chessCells)
                if (cell && KnightStep(cell->X - X, cell->Y - Y) && cell->Fill == ChessCell::kEmpty) mine.push_back(cell.get());
            break;
        case ChessPiece::Pawn:
            ResetAll();
            for (int dx : {1, -1})
                if (ChessCell* cell = Cell(X + dx, Y + 1); cell && cell->Fill == ChessCell::kOwn) mine.push_back(cell);
            break;
        case ChessPiece::Queen:
            break;  // the queen threatens nothing in this test
    }
    return mine;
}

void ChessPieces::Describe(engine::TypeBuilder<ChessPieces>& t) {
    t.Base<engine::Component>();
    t.Field("chessPiece", &ChessPieces::chessPiece);
    t.Field("X", &ChessPieces::X);
    t.Field("Y", &ChessPieces::Y);
    t.Field("chessCells", &ChessPieces::chessCells);
    t.Field("chessManager", &ChessPieces::chessManager);
    t.Field("IsBlack", &ChessPieces::IsBlack);
    t.Method("OnClick", &ChessPieces::OnClick);
}

}  // namespace game
