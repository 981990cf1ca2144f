/*
 * Waits for one particular item to be picked up and, separately, opens the corpse's zone when its
 * action is run. The pick-up listener only clears the statue from the scene; DoAction is what
 * marks the step, stops listening and retires this object. A scene restored with the flag set
 * never subscribes.
 */
#include "game/story/cabins/CorpseTriggerActivate.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryItem.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void CorpseTriggerActivate::OnCreated() {
    if (CopyFlag(*this)) {
        ShowObjectOf(trigger, true);
        Show(purpleMosqueSprite, false);
        // No subscription exists yet on this path, so there is nothing to undo before leaving.
        gameObject().SetActive(false);
        return;
    }
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &CorpseTriggerActivate::OnItemPickUpSuccessful);
    listening_ = true;
}

void CorpseTriggerActivate::OnDestroy() { StopListening(); }

void CorpseTriggerActivate::StopListening() {
    // Called from both DoAction and OnDestroy; the flag lets the second call pass without
    // unsubscribing twice.
    if (listening_)
        GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &CorpseTriggerActivate::OnItemPickUpSuccessful);
    listening_ = false;
}

void CorpseTriggerActivate::DoAction() {
    if (isActivated) return;
    ShowObjectOf(trigger, true);
    MarkDone(*this);
    StopListening();
    Show(purpleMosqueSprite, false);
    gameObject().SetActive(false);
}

void CorpseTriggerActivate::OnItemPickUpSuccessful(BaseItem* item) {
    const InventoryItem* statue = purpleMosque.get();
    // Names are compared rather than pointers, so another object carrying the same itemName also
    // counts. A null item or an unset statue matches nothing.
    if (!item || !statue || item->itemName != statue->itemName) return;
    ShowObjectOf(mosquePickUp, false);
    Show(purpleMosqueSprite, false);
}

void CorpseTriggerActivate::Describe(engine::TypeBuilder<CorpseTriggerActivate>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("trigger", &CorpseTriggerActivate::trigger);
    t.Field("purpleMosque", &CorpseTriggerActivate::purpleMosque);
    t.Field("purpleMosqueSprite", &CorpseTriggerActivate::purpleMosqueSprite);
    t.Field("mosquePickUp", &CorpseTriggerActivate::mosquePickUp);
}

}  // namespace game
