#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ChessManager;

// One square of the stand-alone chess board: shows whether the selected
// piece may move (the marker at 0.7) or take (the hit colour, the marker at
// 0.1) here, and sends the piece here when tapped while marked.
class ChessCell : public engine::Component, public engine::IPointerClickHandler {
public:
    // What stands on a cell.
    static constexpr int kEmpty = 0;
    static constexpr int kOwn = 1;
    static constexpr int kOpposing = 2;

    int X = 0;
    int Y = 0;
    // The marker: child 0, found when created.
    engine::Ref<engine::GameObject> circle;
    engine::Ref<ChessManager> chessManager;
    engine::Ref<engine::Image> image;
    engine::Color normalColor = engine::Color::white();
    engine::Color HitColor = engine::Color::white();
    int Fill = kEmpty;

    void ResetCell();
    void HighlightCell();
    void HitHighlightCell();
    // The marker is shown: the cell is a move or a take of the selected piece.
    bool Marked() const;

    void OnCreated() override;
    void OnPointerClick(engine::PointerEventData&) override;

    static void Describe(engine::TypeBuilder<ChessCell>& t);

private:
    void Mark(const engine::Color& color, float markerScale);
};

}  // namespace game
