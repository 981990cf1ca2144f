/*
 * Keeps one open flag per door and shows the matching one of two looks for each. Door taps pass
 * through CanUseDoors, which reads onCanvas and canInteract; the first is refreshed in OnFrame,
 * the second by the trigger methods. OnFrame also combines the two door flags into fullyOpened and
 * passes it on to the items' colliders, so a tap reaches the items at the next OnFrame and not
 * inside the tap itself.
 */
#include "game/world/DefaultDoubleDoorCabinet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/services/AudioData.h"
#include "game/world/PropZone.h"

namespace game {

void DefaultDoubleDoorCabinet::OnCreated() {
    if (AudioData* catalogue = AudioData::Catalogue()) cabinetDoorSFX = catalogue->cabinetOpen;
    // The look to show is passed first, the one to hide second. Looks and flags are reset together
    // so that they agree from the start.
    PropZone::SwapLooks(LeftDoorClosed, LeftDoorOpened);
    PropZone::SwapLooks(RightDoorClosed, RightDoorOpened);
    leftOpen = rightOpen = fullyOpened = false;
    if (hasItem) CheckItems();
}

void DefaultDoubleDoorCabinet::OnFrame() {
    // Computed before CheckItems, which reads it: with left open and right closed it is false and
    // the items stay out of reach.
    fullyOpened = leftOpen && rightOpen;
    onCanvas = GameData::GetInstance()->isOnCanvas;
    if (hasItem) CheckItems();
}

void DefaultDoubleDoorCabinet::CheckItems() {
    // Empty references in the list are skipped.
    for (const auto& item : items)
        if (InteractionController* interaction = item.get())
            PropZone::SetSolidBoxColliders(interaction->gameObject(), fullyOpened);
}

void DefaultDoubleDoorCabinet::OpenLefTDoor() {
    if (!CanUseDoors()) return;
    PlayDoorSound();
    PropZone::SwapLooks(LeftDoorOpened, LeftDoorClosed);
    leftOpen = true;
}

void DefaultDoubleDoorCabinet::OpenRightDoor() {
    if (!CanUseDoors()) return;
    PlayDoorSound();
    PropZone::SwapLooks(RightDoorOpened, RightDoorClosed);
    rightOpen = true;
}

void DefaultDoubleDoorCabinet::CloseLeftDoor() {
    if (!CanUseDoors()) return;
    PlayDoorSound();
    PropZone::SwapLooks(LeftDoorClosed, LeftDoorOpened);
    leftOpen = false;
}

void DefaultDoubleDoorCabinet::CloseRightDoor() {
    if (!CanUseDoors()) return;
    PlayDoorSound();
    PropZone::SwapLooks(RightDoorClosed, RightDoorOpened);
    rightOpen = false;
}

void DefaultDoubleDoorCabinet::PlayDoorSound() {
    engine::AudioSource* source = cabinetSFX.get();
    if (!source) return;
    // The clip is assigned at each play. A cabinet without a source returns above and its doors
    // still move, only silently.
    source->clip = cabinetDoorSFX;
    source->Play();
}

void DefaultDoubleDoorCabinet::OnTriggerEnter(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    PropZone::EnableRaycaster(raycaster);
    canInteract = true;
}

void DefaultDoubleDoorCabinet::OnTriggerExit(engine::Collider& other) {
    // Leaving does not touch the raycaster; clearing canInteract is enough to make CanUseDoors
    // refuse further taps.
    if (PropZone::IsPlayerTagged(other)) canInteract = false;
}

void DefaultDoubleDoorCabinet::Describe(engine::TypeBuilder<DefaultDoubleDoorCabinet>& t) {
    using C = DefaultDoubleDoorCabinet;
    t.Base<engine::Component>();
    t.Field("LeftDoorClosed", &C::LeftDoorClosed);
    t.Field("LeftDoorOpened", &C::LeftDoorOpened);
    t.Field("RightDoorClosed", &C::RightDoorClosed);
    t.Field("RightDoorOpened", &C::RightDoorOpened);
    t.Field("raycaster", &C::raycaster);
    t.Field("isActivated", &C::isActivated);
    t.Field("onCanvas", &C::onCanvas);
    t.Field("rightOpen", &C::rightOpen);
    t.Field("leftOpen", &C::leftOpen);
    t.Field("cabinetSFX", &C::cabinetSFX);
    t.Field("fullyOpened", &C::fullyOpened);
    t.Field("hasItem", &C::hasItem);
    t.Field("items", &C::items);
    t.Field("canInteract", &C::canInteract);
    t.Field("cabinetDoorSFX", &C::cabinetDoorSFX);
    t.Method("OpenLefTDoor", &C::OpenLefTDoor);
    t.Method("OpenRightDoor", &C::OpenRightDoor);
    t.Method("CloseLeftDoor", &C::CloseLeftDoor);
    t.Method("CloseRightDoor", &C::CloseRightDoor);
}

}  // namespace game
