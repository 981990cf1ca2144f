#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/ChessRiddleBoard.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// An authored list of the chess riddle's pieces. The riddle itself keeps its
// pieces in the game state; no code reads this asset, which stays for the
// data that names it.
class ChessBoard : public engine::Asset {
public:
    // One piece and where it stands: the same record the game state keeps.
    using Piece = ChessPiece;

    std::vector<Piece> pieces;

    // Every piece called `name` goes to `placeIndex`.
    void SetPiecePlaceIndexByName(std::string_view name, int placeIndex);

    static void Describe(engine::TypeBuilder<ChessBoard>& t);
};

}  // namespace game
