/*
 * Switches the cottage from a flashlight lying on the bed to one the hero carries, and shows the
 * axe's pick-up interaction. OnCreated either applies that state at once from the saved flag or
 * subscribes to the pick-up event, whose handler calls the same DoAction. The member listening_
 * records whether a subscription was made, so OnDestroy removes only what was added.
 */
#include "game/story/cottage/FlashlightPickupPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryItem.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void FlashlightPickupPostAction::OnCreated() {
    if (CopyFlag(*this)) {
        DoAction();
        // Leaves listening_ false: a restored object needs no event, and OnDestroy then has
        // nothing to undo.
        return;
    }
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &FlashlightPickupPostAction::OnPickUpFlashlightsucceeded);
    listening_ = true;
}

void FlashlightPickupPostAction::OnDestroy() {
    if (listening_)
        GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this,
                                                                    &FlashlightPickupPostAction::OnPickUpFlashlightsucceeded);
    listening_ = false;
}

void FlashlightPickupPostAction::OnPickUpFlashlightsucceeded(BaseItem* item) {
    const InventoryItem* wanted = flashLight.get();
    // Items are matched by itemName, not by identity, so another object with the same name counts
    // as the flashlight. A null item or an unset flashLight is ignored. The subscription outlives
    // a match, so DoAction may run more than once.
    if (item && wanted && item->itemName == wanted->itemName) DoAction();
}

void FlashlightPickupPostAction::DoAction() {
    SetShown(flashLightOnBed, false);
    SetShown(flashLightOnZedid, true);
    if (engine::SpriteRenderer* holder = flashlightHolder.get()) holder->SetEnabled(true);
    SetShown(axePickUpInteraction, true);
    SetShown(axeOnTheWall, false);
    SetShown(axeOnTheWallInteraction, false);
    SetAllShown(previousActions, false);
    MarkDone(*this);
}

void FlashlightPickupPostAction::Describe(engine::TypeBuilder<FlashlightPickupPostAction>& t) {
    using C = FlashlightPickupPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("flashLightOnZedid", &C::flashLightOnZedid);
    t.Field("flashLightOnBed", &C::flashLightOnBed);
    t.Field("axePickUpInteraction", &C::axePickUpInteraction);
    t.Field("flashLight", &C::flashLight);
    t.Field("axeOnTheWall", &C::axeOnTheWall);
    t.Field("axeOnTheWallInteraction", &C::axeOnTheWallInteraction);
    t.Field("flashlightHolder", &C::flashlightHolder);
    t.Field("previousActions", &C::previousActions);
}

}  // namespace game
