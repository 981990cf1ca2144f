/*
 * Shows a mark on one square and turns a tap on a marked square into a move. ChessPieces sets the
 * marks, and the active state of the marker object is itself the record that the square may be
 * entered. A tap hands this cell to the manager, which slides the selected piece and clears the
 * marks.
 */
#include "game/riddles/chess/ChessCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/riddles/chess/ChessManager.h"
#include "game/riddles/chess/ChessPieces.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void ChessCell::OnCreated() {
    if (transform().childCount() > 0) circle = &transform().GetChild(0)->gameObject();
    image = GetComponent<engine::Image>();
    // Saved before this cell paints anything, because ResetCell and HighlightCell both put this
    // colour back.
    if (image) normalColor = image->color;
}

void ChessCell::Mark(const engine::Color& color, float markerScale) {
    if (image) image->color = color;
    // Without a marker child only the colour changes. Marked then stays false, so the cell takes
    // no taps.
    if (!RiddleChecks::Linked(circle, *this, "marker (child 0)")) return;
    circle->SetActive(true);
    circle->transform().SetLocalScale({markerScale, markerScale, 1});
}

void ChessCell::ResetCell() {
    if (image) image->color = normalColor;
    if (circle) circle->SetActive(false);
}

void ChessCell::HighlightCell() { Mark(normalColor, 0.7f); }
void ChessCell::HitHighlightCell() { Mark(HitColor, 0.1f); }

bool ChessCell::Marked() const { return circle && circle->activeSelf(); }

void ChessCell::OnPointerClick(engine::PointerEventData&) {
    ChessManager* manager = chessManager.get();
    if (!RiddleChecks::Linked(manager != nullptr, *this, "chessManager")) return;
    // A tap counts only with a piece selected, on a cell not held by an own piece, and while the
    // mark is shown.
    if (!manager->chessPieces || Fill == kOwn || !Marked()) return;
    // MovePiece returns at once without a target, so the cell is stored first.
    manager->chessCell = this;
    manager->MovePiece();
}

void ChessCell::Describe(engine::TypeBuilder<ChessCell>& t) {
    t.Base<engine::Component>();
    t.Field("X", &ChessCell::X);
    t.Field("Y", &ChessCell::Y);
    t.Field("circle", &ChessCell::circle);
    t.Field("chessManager", &ChessCell::chessManager);
    t.Field("image", &ChessCell::image);
    t.Field("normalColor", &ChessCell::normalColor);
    t.Field("HitColor", &ChessCell::HitColor);
    t.Field("Fill", &ChessCell::Fill);
    t.Method("ResetCell", &ChessCell::ResetCell);
    t.Method("HighlightCell", &ChessCell::HighlightCell);
    t.Method("HitHighlightCell", &ChessCell::HitHighlightCell);
}

}  // namespace game
