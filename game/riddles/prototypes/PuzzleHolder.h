#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PicturePuzzleController;
class PuzzlePiece;

// A place of the picture puzzle prototype (on a button): takes a piece of
// its own Type; right when the piece's Code is its own.
class PuzzleHolder : public engine::Component {
public:
    std::int32_t Type = 0;
    std::int32_t Code = 0;
    engine::Ref<PuzzlePiece> PlacedPiece;
    engine::Ref<PicturePuzzleController> controller;
    engine::Ref<engine::Text> label;

    // Bound to the holder's button.
    void OnClick();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PuzzleHolder>& t);
};

}  // namespace game
