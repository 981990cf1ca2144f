/*
 * Passes a tap on to the controller's SelectHolder and stores the Type, Code and placed piece the
 * controller works with.
 */
#include "game/riddles/prototypes/PuzzleHolder.h"

#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/prototypes/PicturePuzzleController.h"
#include "game/riddles/prototypes/PuzzlePiece.h"

namespace game {

void PuzzleHolder::OnCreated() {
    // Only a fallback: PicturePuzzleController links each holder in its own list to itself,
    // whatever is found here.
    if (!controller) controller = engine::FindFirst<PicturePuzzleController>();
}

void PuzzleHolder::OnClick() {
    if (RiddleChecks::Linked(controller, *this, "controller")) controller->SelectHolder(*this);
}

void PuzzleHolder::Describe(engine::TypeBuilder<PuzzleHolder>& t) {
    t.Base<engine::Component>();
    t.Field("Type", &PuzzleHolder::Type);
    t.Field("Code", &PuzzleHolder::Code);
    t.Field("PlacedPiece", &PuzzleHolder::PlacedPiece);
    t.Field("controller", &PuzzleHolder::controller);
    t.Method("OnClick", &PuzzleHolder::OnClick);
}

}  // namespace game
