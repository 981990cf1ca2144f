#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PuzzleHolder;
class PuzzlePiece;

// The picture puzzle prototype: pieces are tapped onto holders of their
// Type; once every holder holds the piece of its Code it writes "Correct".
class PicturePuzzleController : public engine::Component {
public:
    std::vector<engine::Ref<PuzzleHolder>> holder;
    // One code per holder, given to it when created.
    std::vector<std::int32_t> CorrectCode;
    // Copied as the label of every holder and piece.
    engine::Ref<engine::Text> text;
    std::int32_t PieceCounter = 0;
    bool finished = false;
    engine::Ref<PuzzlePiece> Source;
    engine::Ref<PuzzleHolder> Destination;

    void SelectPiece(PuzzlePiece& piece);
    void SelectHolder(PuzzleHolder& target);
    // A copy of the label template under `owner`, showing `shown`.
    engine::Text* MakeLabel(engine::Component& owner, const std::string& shown);

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PicturePuzzleController>& t);
};

}  // namespace game
