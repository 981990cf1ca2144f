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

// A piece of the picture puzzle prototype (on a button): fits the holders
// of its Type and carries a Code.
class PuzzlePiece : public engine::Component {
public:
    std::int32_t Type = 0;
    std::int32_t Code = 0;
    engine::Ref<PicturePuzzleController> controller;
    // Its label, a copy of the controller's template.
    engine::Ref<engine::Text> label;

    // Bound to the piece's button.
    void OnClick();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PuzzlePiece>& t);
};

}  // namespace game
