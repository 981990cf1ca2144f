/*
 * Two event-bus subscriptions, held from creation to destruction, switch one image on and off. No
 * movement state is stored here, so the last event received decides whether the mask shows.
 */
#include "game/player/MovementButtonsDisable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/GameEventManager.h"

namespace game {

void MovementButtonsDisable::OnCreated() {
    GameEventManager::OnMovementsDisableEvent().Subscribe(this, &MovementButtonsDisable::MaskOn);
    GameEventManager::OnMovementsEnableEvent().Subscribe(this, &MovementButtonsDisable::MaskOff);
}

// Mirrors OnCreated pair for pair; a subscription left behind would still name this component
// after its destruction.
void MovementButtonsDisable::OnDestroy() {
    GameEventManager::OnMovementsDisableEvent().Unsubscribe(this, &MovementButtonsDisable::MaskOn);
    GameEventManager::OnMovementsEnableEvent().Unsubscribe(this, &MovementButtonsDisable::MaskOff);
}

void MovementButtonsDisable::MaskOn() {
    // With no mask assigned the event passes without effect.
    if (engine::Image* mask = buttonsMask.get()) mask->SetEnabled(true);
}

void MovementButtonsDisable::MaskOff() {
    if (engine::Image* mask = buttonsMask.get()) mask->SetEnabled(false);
}

void MovementButtonsDisable::Describe(engine::TypeBuilder<MovementButtonsDisable>& t) {
    t.Base<engine::Component>();
    t.Field("buttonsMask", &MovementButtonsDisable::buttonsMask);
}

}  // namespace game
