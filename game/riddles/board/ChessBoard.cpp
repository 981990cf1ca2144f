/*
 * Scans the whole list, so pieces that share a name all get the same place and an unmatched name
 * changes nothing.
 */
#include "game/riddles/board/ChessBoard.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void ChessBoard::SetPiecePlaceIndexByName(std::string_view name, int placeIndex) {
    for (Piece& piece : pieces)
        if (piece.pieceName == name) piece.SetPiecePlaceIndex(placeIndex);
}

void ChessBoard::Describe(engine::TypeBuilder<ChessBoard>& t) {
    t.Base<engine::Asset>();
    t.Field("pieces", &ChessBoard::pieces);
}

}  // namespace game
