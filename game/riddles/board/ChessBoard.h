#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/Picture.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// An authored list of the chess riddle's pieces. The riddle itself keeps its
// pieces in the game state; no code reads this asset, which stays for the
// data that names it.
class ChessBoard : public engine::Asset {
public:
    // One piece and where it stands.
    struct Piece {
        // The piece's name; several pieces may share one.
        std::string pieceName;
        // Board square where it stands now.
        int placeIndex = 0;
        // Its starting square.
        int defaultIndex = 0;
        Picture pieceSprite;

        void SetToDefault() { placeIndex = defaultIndex; }
        void SetPiecePlaceIndex(int newIndex) { placeIndex = newIndex; }

        static void Describe(engine::TypeBuilder<Piece>& t);
    };

    std::vector<Piece> pieces;

    // Every piece called `name` goes to `placeIndex`.
    void SetPiecePlaceIndexByName(std::string_view name, int placeIndex);

    static void Describe(engine::TypeBuilder<ChessBoard>& t);
};

}  // namespace game
