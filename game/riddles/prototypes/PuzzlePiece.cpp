/*
 * Passes a tap on to the controller's SelectPiece and carries the Type and Code it is matched by.
 */
#include "game/riddles/prototypes/PuzzlePiece.h"

#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/prototypes/PicturePuzzleController.h"

namespace game {

void PuzzlePiece::OnCreated() {
    // The link decides whose piece this is: a controller's OnCreated takes over only pieces with
    // no link or one to itself.
    if (!controller) controller = engine::FindFirst<PicturePuzzleController>();
}

void PuzzlePiece::OnClick() {
    if (RiddleChecks::Linked(controller, *this, "controller")) controller->SelectPiece(*this);
}

void PuzzlePiece::Describe(engine::TypeBuilder<PuzzlePiece>& t) {
    t.Base<engine::Component>();
    t.Field("Type", &PuzzlePiece::Type);
    t.Field("Code", &PuzzlePiece::Code);
    t.Field("controller", &PuzzlePiece::controller);
    t.Method("OnClick", &PuzzlePiece::OnClick);
}

}  // namespace game
