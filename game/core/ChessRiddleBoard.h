#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Picture.h"

namespace game {

// One piece of the chess riddle and where it stands.
struct ChessPiece {
    // The piece's name; several pieces may share one.
    std::string pieceName;
    // Board place where the piece stands now.
    int placeIndex = 0;
    // Its starting place.
    int defaultIndex = 0;
    // Its picture.
    Picture pieceSprite;

    // Back to its starting place.
    void SetToDefault() { placeIndex = defaultIndex; }
    void SetPiecePlaceIndex(int newIndex) { placeIndex = newIndex; }

    static void Describe(engine::TypeBuilder<ChessPiece>& t) {
        t.Field("pieceName", &ChessPiece::pieceName);
        t.Field("placeIndex", &ChessPiece::placeIndex);
        t.Field("defaultIndex", &ChessPiece::defaultIndex);
        t.Field("pieceSprite", &ChessPiece::pieceSprite);
    }
};

// The piece places of the chess riddle; lives in memory only.
struct ChessRiddleBoard {
    std::vector<ChessPiece> pieces;

    // Moves every piece called `name` that stands on `fromIndex` to `placeIndex`.
    void SetPiecePlaceIndexByName(std::string_view name, int placeIndex, int fromIndex) {
        for (ChessPiece& piece : pieces)
            if (piece.pieceName == name && piece.placeIndex == fromIndex) piece.placeIndex = placeIndex;
    }

    static void Describe(engine::TypeBuilder<ChessRiddleBoard>& t) {
        t.Field("pieces", &ChessRiddleBoard::pieces);
    }
};

}  // namespace game
