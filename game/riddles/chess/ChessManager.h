#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ChessCell;
class ChessPieces;

// The stand-alone chess board: holds the selected piece and its target
// cell, slides the piece there at a fixed speed and takes what stood there.
class ChessManager : public engine::Component {
public:
    engine::Ref<game::ChessPieces> chessPieces;
    engine::Ref<ChessCell> chessCell;
    bool WhileMove = false;
    // Units per second.
    float PiecesMovementSpeed = 1000;
    std::vector<engine::Ref<ChessCell>> chessCells;
    // The pieces that can be taken, and that the king's safety test asks.
    std::vector<engine::Ref<game::ChessPieces>> ChessPieces;

    static constexpr int kBoardCells = 64;

    void MovePiece();
    // Every cell at (x, y) becomes empty.
    void FillOutCell(int x, int y);
    void ResetHighlights();
    game::ChessPieces* FindPiece(int x, int y) const;
    ChessCell* FindCell(int x, int y) const;
    bool IsSafeCellForWhiteKing(int x, int y);

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ChessManager>& t);

private:
    void Arrive(game::ChessPieces& piece, ChessCell& cell);
};

}  // namespace game
