/*
 * Pairs tapped pieces with tapped holders. SelectPiece remembers a piece as Source; SelectHolder
 * then places it if the Types match, and clears the selection either way. Codes play no part in
 * placing: OnFrame compares them once as many pieces are placed as there are holders.
 */
#include "game/riddles/prototypes/PicturePuzzleController.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/prototypes/PuzzleHolder.h"
#include "game/riddles/prototypes/PuzzlePiece.h"

namespace game {
namespace {

// Keeps a placed piece or filled holder from being tapped again, which would raise PieceCounter
// twice. Without a Button it does nothing.
void StopTaps(engine::Component& button) {
    if (auto* b = button.GetComponent<engine::Button>()) b->SetInteractable(false);
}

}  // namespace

// Returns null when there is no template, so callers must check the label before using it.
engine::Text* PicturePuzzleController::MakeLabel(engine::Component& owner, const std::string& shown) {
    if (!RiddleChecks::Linked(text, *this, "text")) return nullptr;
    engine::Text* label = engine::Instantiate(*text, &owner.transform());
    if (label) {
        // Switches on the copy, so the template itself may stay inactive.
        label->gameObject().SetActive(true);
        label->SetText(shown);
    }
    return label;
}

void PicturePuzzleController::OnCreated() {
    for (std::size_t i = 0; i < holder.size(); ++i) {
        PuzzleHolder* h = holder[i].get();
        if (!h) continue;
        // A holder beyond the end of CorrectCode keeps the Code it already has.
        if (RiddleChecks::InRange(static_cast<int>(i), CorrectCode.size(), *this, "CorrectCode")) h->Code = CorrectCode[i];
        h->controller = this;
        h->label = MakeLabel(*h, "Type " + std::to_string(h->Type));
    }
    for (PuzzlePiece* piece : engine::FindAll<PuzzlePiece>()) {
        // Leaves pieces that are linked to another controller alone.
        if (piece->controller && piece->controller.get() != this) continue;
        piece->controller = this;
        piece->label = MakeLabel(*piece, "Type " + std::to_string(piece->Type));
    }
}

void PicturePuzzleController::SelectPiece(PuzzlePiece& piece) {
    // The first piece tapped stays selected; taps on other pieces are ignored until a holder is
    // tapped.
    if (!Source && !Destination) Source = &piece;
}

void PicturePuzzleController::SelectHolder(PuzzleHolder& target) {
    if (!Source || Destination) return;
    Destination = &target;
    PuzzlePiece& piece = *Source;
    // On a mismatch nothing is placed and the selection is dropped, so the piece must be tapped
    // again.
    if (piece.Type == target.Type) {
        target.PlacedPiece = &piece;
        // The label changes from the holder's Type to the Code of the piece now in it.
        if (target.label) target.label->SetText(std::to_string(piece.Code));
        ++PieceCounter;
        StopTaps(piece);
        StopTaps(target);
    }
    Source = nullptr;
    Destination = nullptr;
}

void PicturePuzzleController::OnFrame() {
    if (finished || PieceCounter != static_cast<std::int32_t>(holder.size())) return;
    // An empty slot in the list also ends the check, so it keeps the puzzle from finishing.
    for (const auto& h : holder)
        if (!h || !h->PlacedPiece || h->PlacedPiece->Code != h->Code) return;
    // Makes sure "Correct" is logged only once.
    finished = true;
    engine::Log::Info("Correct");
}

void PicturePuzzleController::Describe(engine::TypeBuilder<PicturePuzzleController>& t) {
    t.Base<engine::Component>();
    t.Field("holder", &PicturePuzzleController::holder);
    t.Field("CorrectCode", &PicturePuzzleController::CorrectCode);
    t.Field("text", &PicturePuzzleController::text);
    t.Field("PieceCounter", &PicturePuzzleController::PieceCounter);
    t.Field("finished", &PicturePuzzleController::finished);
    t.Field("Source", &PicturePuzzleController::Source);
    t.Field("Destination", &PicturePuzzleController::Destination);
}

}  // namespace game
