/*
 * Toggles a coffin lid and keeps an item inside ready only while it is open. The hero's presence
 * in the trigger zone gates OpenDoor, which opens or closes depending on Opened. The step flag
 * follows the lid, and OnCreated reads it to restore an open coffin without sound or delay.
 */
#include "game/world/CoffinController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/player/InteractionController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/services/AudioData.h"
#include "game/world/PropZone.h"

namespace game {

void CoffinController::OnCreated() {
    // Must be read before the lid may be moved open below, since CloseDoor returns the lid to this
    // position.
    if (engine::Transform* lid = door.get()) closedDoorPosition = lid->localPosition();
    if (RiddleChecks::Step(stepIndex)) {
        MoveLidOpen();
        Opened = true;
        SetItemReady(true);
    } else {
        SetItemReady(false);
    }
    doorSFX = AudioData::AddEffectSource(gameObject(), &AudioData::coffinSFX);
}

void CoffinController::OpenDoor() {
    if (!canOpen) return;
    if (Opened) {
        CloseDoor();
    } else {
        MoveLidOpen();
        StopRoutine(reveal_);
        // With an item, Opened stays false for 0.1 seconds, so a second tap in that time restarts
        // the wait instead of closing the lid. Without an item there is nothing to wait for.
        if (itemPickup) reveal_ = StartRoutine(OpenWithItemAfter(0.1f));
        else Opened = true;
        // Set at once, so the step already counts as done while the item is still waiting.
        RiddleChecks::SetStep(stepIndex, true);
    }
    if (engine::AudioSource* source = doorSFX.get()) source->Play();
}

engine::Routine CoffinController::OpenWithItemAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    SetItemReady(true);
    Opened = true;
    RiddleChecks::SetStep(stepIndex, true);
}

void CoffinController::CloseDoor() {
    if (!canOpen || !Opened) return;
    if (engine::Transform* lid = door.get()) lid->SetLocalPosition(closedDoorPosition);
    SetItemReady(false);
    Opened = false;
    // Clearing the step means a coffin left shut is also created shut.
    RiddleChecks::SetStep(stepIndex, false);
}

void CoffinController::MoveLidOpen() {
    engine::Transform* lid = door.get();
    engine::Transform* to = doorOpenTransform.get();
    // The open place is taken in world space, while the closed one is kept in local space, so the
    // marker need not share the lid's parent.
    if (lid && to) lid->SetPosition(to->position());
}

void CoffinController::SetItemReady(bool ready) {
    if (InteractionController* item = itemPickup.get()) item->interactionReady = ready;
}

void CoffinController::OnTriggerEnter(engine::Collider& other) {
    if (PropZone::CarriesPlayerController(other)) canOpen = true;
}

void CoffinController::OnTriggerExit(engine::Collider& other) {
    if (PropZone::CarriesPlayerController(other)) canOpen = false;
}

void CoffinController::Describe(engine::TypeBuilder<CoffinController>& t) {
    using C = CoffinController;
    t.Base<engine::Component>();
    t.Field("itemPickup", &C::itemPickup);
    t.Field("doorOpenTransform", &C::doorOpenTransform);
    t.Field("door", &C::door);
    t.Field("Opened", &C::Opened);
    t.Field("canOpen", &C::canOpen);
    t.Field("stepIndex", &C::stepIndex);
    t.Field("closedDoorPosition", &C::closedDoorPosition);
    t.Field("doorSFX", &C::doorSFX);
    t.Method("OpenDoor", &C::OpenDoor);
}

}  // namespace game
