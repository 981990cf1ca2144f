/*
 * Carries out a move in three stages: MovePiece frees the start cell and clears the marks, OnFrame
 * slides the piece, and Arrive settles the capture and the new coordinates. WhileMove is set for
 * the whole slide, and ChessPieces::OnClick refuses a new selection during it. Both the selected
 * piece and the target cell are dropped when the move ends.
 */
#include "game/riddles/chess/ChessManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/chess/ChessCell.h"
#include "game/riddles/chess/ChessPieces.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void ChessManager::MovePiece() {
    if (!chessPieces || !chessCell) return;
    WhileMove = true;
    // The piece still holds its starting X and Y here, since Arrive changes them only at the end
    // of the slide.
    FillOutCell(chessPieces->X, chessPieces->Y);
    ResetHighlights();
}

void ChessManager::FillOutCell(int x, int y) {
    for (const auto& cell : chessCells)
        if (cell && cell->X == x && cell->Y == y) cell->Fill = ChessCell::kEmpty;
}

void ChessManager::ResetHighlights() {
    for (const auto& cell : chessCells)
        if (cell) cell->ResetCell();
}

// Looks at no more than the first 64 entries of the list and gives null when none of them matches.
ChessCell* ChessManager::FindCell(int x, int y) const {
    const std::size_t count = std::min<std::size_t>(chessCells.size(), kBoardCells);
    for (std::size_t i = 0; i < count; ++i)
        if (ChessCell* cell = chessCells[i].get(); cell && cell->X == x && cell->Y == y) return cell;
    return nullptr;
}

game::ChessPieces* ChessManager::FindPiece(int x, int y) const {
    for (const auto& piece : ChessPieces)
        if (piece && piece->X == x && piece->Y == y) return piece.get();
    return nullptr;
}

void ChessManager::OnFrame() {
    if (!WhileMove) return;
    game::ChessPieces* piece = chessPieces.get();
    ChessCell* cell = chessCell.get();
    if (!piece || !cell) {
        // The piece or its cell went away mid-slide: end the move.
        WhileMove = false;
        chessPieces = nullptr;
        chessCell = nullptr;
        return;
    }
    engine::Transform& moving = piece->transform();
    const engine::Vector3 target = cell->transform().position();
    // The step depends on frame time: at speed 1000 and a 0.02 s frame it is 20 units, so a
    // 100-unit slide takes five frames. MoveTowards does not overshoot, so the last step ends on
    // the target.
    moving.SetPosition(engine::Vector3::MoveTowards(moving.position(), target, PiecesMovementSpeed * engine::Time::deltaTime()));
    // The distance is compared squared: 1e-10 means within 0.00001 units.
    if ((moving.position() - target).sqrMagnitude() < 1e-10f) Arrive(*piece, *cell);
}

// The order matters. Fill is read before it is overwritten with kOwn, and the taken piece is
// looked up before the moving piece gets the cell's coordinates; otherwise FindPiece could return
// the moving piece and destroy it.
void ChessManager::Arrive(game::ChessPieces& piece, ChessCell& cell) {
    if (cell.Fill == ChessCell::kOpposing) {
        if (game::ChessPieces* taken = FindPiece(cell.X, cell.Y)) engine::Destroy(taken->gameObject());
        else RiddleChecks::WarnOnce(*this, "no piece stands on the taken cell " + std::to_string(cell.X) + "," + std::to_string(cell.Y));
    }
    WhileMove = false;
    piece.X = cell.X;
    piece.Y = cell.Y;
    cell.Fill = ChessCell::kOwn;
    chessPieces = nullptr;
    chessCell = nullptr;
}

// Gathers the cells of every listed piece and looks for (x, y) among them; with no pieces the
// answer is true. Asking also clears highlights, because WhichCellsAreMine resets cells for most
// kinds of piece.
bool ChessManager::IsSafeCellForWhiteKing(int x, int y) {
    std::vector<ChessCell*> threatened;
    for (const auto& piece : ChessPieces)
        if (piece)
            for (ChessCell* cell : piece->WhichCellsAreMine()) threatened.push_back(cell);
    engine::Log::Info("ChessManager: ", threatened.size(), " cells threatened");
    return std::none_of(threatened.begin(), threatened.end(), [&](ChessCell* c) { return c->X == x && c->Y == y; });
}

void ChessManager::Describe(engine::TypeBuilder<ChessManager>& t) {
    t.Base<engine::Component>();
    t.Field("chessPieces", &ChessManager::chessPieces);
    t.Field("chessCell", &ChessManager::chessCell);
    t.Field("WhileMove", &ChessManager::WhileMove);
    t.Field("PiecesMovementSpeed", &ChessManager::PiecesMovementSpeed);
    t.Field("chessCells", &ChessManager::chessCells);
    t.Field("ChessPieces", &ChessManager::ChessPieces);
    t.Method("MovePiece", &ChessManager::MovePiece);
    t.Method("ResetHighlights", &ChessManager::ResetHighlights);
}

}  // namespace game
