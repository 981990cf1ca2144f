/*
 * Passes a success event fired by the scene on to the linked interaction. Describe registers
 * RiddleFinished by name so a scene can bind it; with an empty link the report is dropped after
 * one warning.
 */
#include "game/riddles/frame/BaseRiddle.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleInteraction.h"

namespace game {

void BaseRiddle::RiddleFinished() {
    if (!RiddleChecks::Linked(interactionController, *this, "interactionController")) return;
    RiddleInteraction::RiddleDone(interactionController.get());
}

void BaseRiddle::Describe(engine::TypeBuilder<BaseRiddle>& t) {
    t.Base<engine::Component>();
    t.Field("interactionController", &BaseRiddle::interactionController);
    t.Method("RiddleFinished", &BaseRiddle::RiddleFinished);
}

}  // namespace game
