#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ChessCell;
class ChessManager;

// One piece of the stand-alone chess board. Tapped, it becomes the
// selected piece and marks the cells it may move to or take on, by the
// board's own small table of moves (no turns, no check, no special moves).
class ChessPieces : public engine::Component {
public:
    enum class ChessPiece { King = 0, Queen = 1, Rock = 2, Bishop = 3, Knight = 4, Pawn = 5 };

    ChessPiece chessPiece = ChessPiece::King;
    int X = 0;
    int Y = 0;
    std::vector<engine::Ref<ChessCell>> chessCells;
    engine::Ref<ChessManager> chessManager;
    // Not read.
    bool IsBlack = false;

    // Bound to the piece's button.
    void OnClick();
    // The cells this piece threatens, for the king's safety test.
    std::vector<ChessCell*> WhichCellsAreMine();

    static void Describe(engine::TypeBuilder<ChessPieces>& t);

private:
    ChessCell* Cell(int x, int y) const;
    void ResetAll();
    // Marks along one line until a piece stops it.
    void WalkLine(int dx, int dy, int steps);
    void MarkRookLines();
    void MarkBishopLines();
    // Collects the cells of one line up to the edge, pieces or not.
    void CollectLine(int dx, int dy, int steps, std::vector<ChessCell*>& out) const;
};

}  // namespace game
