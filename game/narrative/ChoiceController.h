#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/ConversationObject.h"

namespace game {

// One choice of a choice menu: its button text and the conversation it plays.
struct ChoiceController {
    // The button text.
    std::string title;
    engine::AssetRef<ConversationObject> choiceDialogue;
    // Run-time: this choice has been played.
    bool finished = false;

    static void Describe(engine::TypeBuilder<ChoiceController>& t) {
        t.Field("title", &ChoiceController::title);
        t.Field("choiceDialogue", &ChoiceController::choiceDialogue);
        t.Field("finished", &ChoiceController::finished);
    }
};

}  // namespace game
