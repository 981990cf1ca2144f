/*
 * Forwards riddle calls to the InteractionController found on a linked object. Everything goes
 * through On, which turns a null object or a missing component into null, so callers can pass a
 * link's raw pointer untested. Commands then do nothing, and queries give null or the caller's
 * fallback.
 */
#include "game/riddles/frame/RiddleInteraction.h"

#include "engine/core/GameObject.h"
#include "game/core/BaseItem.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"

namespace game {

InteractionController* RiddleInteraction::On(engine::GameObject* object) {
    return object ? object->GetComponent<InteractionController>() : nullptr;
}

void RiddleInteraction::RiddleDone(engine::GameObject* object) {
    if (InteractionController* interaction = On(object)) interaction->RiddleDone();
}

void RiddleInteraction::RiddleDoneOnCanvas(engine::GameObject* object) {
    if (InteractionController* interaction = On(object)) interaction->RiddleDoneOnCanvas();
}

void RiddleInteraction::SatisfiyCondition(engine::GameObject* object) {
    if (InteractionController* interaction = On(object)) interaction->SatisfiyCondition();
}

// The caller picks the fallback because 0 is itself a valid flag index and could not tell "no
// interaction" apart.
int RiddleInteraction::StepIndex(engine::GameObject* object, int fallback) {
    InteractionController* interaction = On(object);
    return interaction ? interaction->stepIndex : fallback;
}

int RiddleInteraction::StepIndexRiddle(engine::GameObject* object, int fallback) {
    InteractionController* interaction = On(object);
    return interaction ? interaction->stepIndexRiddle : fallback;
}

BaseItem* RiddleInteraction::Item(engine::GameObject* object) {
    InteractionController* interaction = On(object);
    return interaction ? interaction->item.get() : nullptr;
}

PostInteractionEventBase* RiddleInteraction::PostAction(engine::GameObject* object) {
    InteractionController* interaction = On(object);
    // hasPostAction decides first: a script that is linked while the switch is off is not
    // returned.
    if (!interaction || !interaction->hasPostAction) return nullptr;
    return interaction->postAction.get();
}

}  // namespace game
