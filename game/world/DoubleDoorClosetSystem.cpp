/*
 * Combines a saved chain with two unsaved doors. OnCreated reads the chain's step flag and either
 * replays UnlockChain or switches the component off until UnlockChain is called. From then on
 * OnFrame refreshes the modal state, the mute and the reach of the item inside, while door taps
 * only change looks and flags. CheckDoors carries those flags over to the item, so its state
 * follows a tap at the next OnFrame.
 */
#include "game/world/DoubleDoorClosetSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/world/PropZone.h"

namespace game {

void DoubleDoorClosetSystem::OnCreated() {
    // Sets the item's reach from the door flags at once, since a chained closet gets no frame work
    // to do it later.
    CheckDoors();
    isActivated = RiddleChecks::Step(keyChainUnlockedStepIndex);
    if (InteractionController* item = headPickUpItem.get(); item && ItemTaken()) item->gameObject().SetActive(false);
    if (engine::Transform* child = transform().Find("SFX"))
        sfx = child->gameObject().GetComponent<engine::AudioSource>();
    // Silent until OnFrame finds the conditions for sound met.
    if (engine::AudioSource* source = sfx.get()) source->mute = true;
    // A chain taken off earlier goes through the same path as a fresh unlock, so looks, item and
    // flags end up the same; setting the step flag again changes nothing.
    if (isActivated) UnlockChain();
    else SetEnabled(false);
}

bool DoubleDoorClosetSystem::ItemTaken() const {
    const InteractionController* item = headPickUpItem.get();
    if (!item || !item->item) return false;
    // Either sign is enough: the item's own step flag, or its presence in the inventory. With no
    // item assigned the answer is false.
    return RiddleChecks::Step(item->item->stepIndex) || GameData::GetInstance()->HasItem(*item->item);
}

void DoubleDoorClosetSystem::CheckDoors() {
    InteractionController* item = headPickUpItem.get();
    if (!item) return;
    const bool open = leftOpen && rightOpen;
    const std::vector<engine::BoxCollider*> boxes = item->gameObject().GetComponents<engine::BoxCollider>();
    // Touches at most the first two box colliders: with three on the object, the third keeps its
    // state.
    for (std::size_t i = 0; i < boxes.size() && i < 2; ++i) boxes[i]->SetEnabled(open);
    item->SetEnabled(open);
}

void DoubleDoorClosetSystem::UnlockChain() {
    if (engine::GameObject* chain = LockChain.get()) chain->SetActive(false);
    if (engine::GameObject* off = LockChainUnlocked.get()) off->SetActive(true);
    RiddleChecks::SetStep(keyChainUnlockedStepIndex, true);
    isActivated = true;
    if (InteractionController* item = headPickUpItem.get()) {
        // With the item untaken and both doors closed, the object is shown but its
        // InteractionController is off, so it can be seen before it can be used. A taken item is
        // hidden instead.
        const bool show = !ItemTaken();
        if (show) item->SetEnabled(leftOpen && rightOpen);
        item->gameObject().SetActive(show);
    }
    // A closet that waited for its chain had switched its frame work off; the
    // doors and the item inside need it from now on.
    SetEnabled(true);
}

void DoubleDoorClosetSystem::OnFrame() {
    onCanvas = GameData::GetInstance()->isOnCanvas;
    // Sound is let through only when no modal screen is up, the chain is off and the hero is in
    // the zone; one failed condition mutes it. This class only mutes the source and does not start
    // it.
    if (engine::AudioSource* source = sfx.get()) source->mute = onCanvas || !isActivated || !canInteract;
    CheckDoors();
}

void DoubleDoorClosetSystem::OpenLefTDoor() {
    // The chain is part of this test through isActivated, so the door methods need no check of
    // their own.
    if (!CanUseDoors()) return;
    PropZone::SwapLooks(LeftDoorOpened, LeftDoorClosed);
    leftOpen = true;
}

void DoubleDoorClosetSystem::OpenRightDoor() {
    if (!CanUseDoors()) return;
    PropZone::SwapLooks(RightDoorOpened, RightDoorClosed);
    rightOpen = true;
}

void DoubleDoorClosetSystem::CloseLeftDoor() {
    if (!CanUseDoors()) return;
    PropZone::SwapLooks(LeftDoorClosed, LeftDoorOpened);
    leftOpen = false;
}

void DoubleDoorClosetSystem::CloseRightDoor() {
    if (!CanUseDoors()) return;
    PropZone::SwapLooks(RightDoorClosed, RightDoorOpened);
    rightOpen = false;
}

void DoubleDoorClosetSystem::OnTriggerEnter(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    PropZone::EnableRaycaster(raycaster);
    canInteract = true;
}

void DoubleDoorClosetSystem::OnTriggerExit(engine::Collider& other) {
    // Takes effect twice: taps are refused at once, and the next OnFrame mutes the sound.
    if (PropZone::IsPlayerTagged(other)) canInteract = false;
}

void DoubleDoorClosetSystem::Describe(engine::TypeBuilder<DoubleDoorClosetSystem>& t) {
    using C = DoubleDoorClosetSystem;
    t.Base<engine::Component>();
    t.Field("LeftDoorClosed", &C::LeftDoorClosed);
    t.Field("LeftDoorOpened", &C::LeftDoorOpened);
    t.Field("RightDoorClosed", &C::RightDoorClosed);
    t.Field("RightDoorOpened", &C::RightDoorOpened);
    t.Field("LockChain", &C::LockChain);
    t.Field("LockChainUnlocked", &C::LockChainUnlocked);
    t.Field("raycaster", &C::raycaster);
    t.Field("canInteract", &C::canInteract);
    t.Field("keyChainUnlockedStepIndex", &C::keyChainUnlockedStepIndex);
    t.Field("headPickUpItem", &C::headPickUpItem);
    t.Field("isActivated", &C::isActivated);
    t.Field("onCanvas", &C::onCanvas);
    t.Field("rightOpen", &C::rightOpen);
    t.Field("leftOpen", &C::leftOpen);
    t.Field("sfx", &C::sfx);
    t.Method("UnlockChain", &C::UnlockChain);
    t.Method("OpenLefTDoor", &C::OpenLefTDoor);
    t.Method("OpenRightDoor", &C::OpenRightDoor);
    t.Method("CloseLeftDoor", &C::CloseLeftDoor);
    t.Method("CloseRightDoor", &C::CloseRightDoor);
}

}  // namespace game
