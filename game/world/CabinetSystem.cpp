/*
 * Opens and closes a cabinet by swapping two objects and makes its contents usable shortly after
 * opening. The trigger zone sets canInteract and OnFrame copies the modal state; OpenDoor and
 * CloseDoor consult both before acting. Opening starts a delayed routine that readies the items,
 * and closing stops it before locking them. The two paths must treat the same items and colliders,
 * or something would stay usable behind a shut door.
 */
#include "game/world/CabinetSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/services/AudioData.h"
#include "game/world/PropZone.h"

namespace game {

void CabinetSystem::OnCreated() {
    if (AudioData* catalogue = AudioData::Catalogue()) {
        cabinetOpen = catalogue->cabinetOpen;
        cabinetClose = catalogue->cabinetOpen;
    }
    // The cabinet starts shut whatever looks the scene had active, and silently, because nobody
    // closed it.
    CloseWithoutSound();
}

void CabinetSystem::CloseWithoutSound() {
    // Must be stopped along with the locking below; a routine still waiting would otherwise ready
    // the items again behind the closed door.
    StopRoutine(CabinetDoorState);
    if (InteractionController* item = cabinetItem.get()) item->interactionReady = false;
    if (engine::Collider* collider = itemCollider.get()) collider->SetEnabled(false);
    for (const auto& object : interactiveItems) {
        if (!object) continue;
        PropZone::SetSolidBoxColliders(*object, false);
        if (auto* interaction = object->GetComponent<InteractionController>()) interaction->interactionReady = false;
    }
    if (engine::GameObject* closed = Close.get()) closed->SetActive(true);
    if (engine::GameObject* opened = Open.get()) opened->SetActive(false);
}

void CabinetSystem::OnFrame() {
    // The door calls read this copy rather than the game data, so they see the modal state of the
    // latest frame update.
    onCanvas = GameData::GetInstance()->isOnCanvas;
    // Repeated each frame while the hero is in the zone, so a raycaster switched off elsewhere
    // comes back once no modal screen is up.
    if (canInteract && !onCanvas) PropZone::EnableRaycaster(raycaster);
}

void CabinetSystem::OpenDoor() {
    if (onCanvas || !canInteract) return;
    OpenDoorFirst();
}

void CabinetSystem::OpenDoorFirst() {
    if (engine::GameObject* opened = Open.get()) opened->SetActive(true);
    if (engine::GameObject* closed = Close.get()) closed->SetActive(false);
    Play(cabinetOpen);
    // Opening again during the wait restarts it, so at most one routine is pending and the handle
    // refers to the newest.
    StopRoutine(CabinetDoorState);
    CabinetDoorState = StartRoutine(ReadyItemsAfter(0.1f));
}

// The items stay locked for the given time, 0.1 seconds when called from OpenDoorFirst, while the
// open look is already showing. Empty entries in the list are skipped, and an object without an
// interaction still gets its colliders back.
engine::Routine CabinetSystem::ReadyItemsAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    for (const auto& object : interactiveItems) {
        if (!object) continue;
        PropZone::SetSolidBoxColliders(*object, true);
        if (auto* interaction = object->GetComponent<InteractionController>()) {
            // Closing clears only the ready mark, but opening also enables the component, so an
            // interaction that was disabled beforehand works too.
            interaction->SetEnabled(true);
            interaction->interactionReady = true;
        }
    }
    if (InteractionController* item = cabinetItem.get()) {
        item->SetEnabled(true);
        item->interactionReady = true;
    }
    if (engine::Collider* collider = itemCollider.get()) collider->SetEnabled(true);
}

void CabinetSystem::CloseDoor() {
    if (onCanvas || !canInteract) return;
    CloseWithoutSound();
    Play(cabinetClose);
}

// Opening and closing share one source, so its clip is set before each play. Without a source the
// door still works, just silently.
void CabinetSystem::Play(const engine::AssetRef<engine::AudioClip>& clip) {
    engine::AudioSource* source = cabinetSFX.get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

void CabinetSystem::OnTriggerEnter(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    PropZone::EnableRaycaster(raycaster);
    canInteract = true;
}

// Leaving blocks further door taps but neither shuts an open door nor switches the raycaster off.
void CabinetSystem::OnTriggerExit(engine::Collider& other) {
    if (PropZone::IsPlayerTagged(other)) canInteract = false;
}

void CabinetSystem::Describe(engine::TypeBuilder<CabinetSystem>& t) {
    t.Base<engine::Component>();
    t.Field("Open", &CabinetSystem::Open);
    t.Field("Close", &CabinetSystem::Close);
    t.Field("interactiveItems", &CabinetSystem::interactiveItems);
    t.Field("cabinetItem", &CabinetSystem::cabinetItem);
    t.Field("itemCollider", &CabinetSystem::itemCollider);
    t.Field("OpenedCollider2", &CabinetSystem::OpenedCollider2);
    t.Field("raycaster", &CabinetSystem::raycaster);
    t.Field("canInteract", &CabinetSystem::canInteract);
    t.Field("cabinetSFX", &CabinetSystem::cabinetSFX);
    t.Field("stepIndex", &CabinetSystem::stepIndex);
    t.Field("cabinetOpen", &CabinetSystem::cabinetOpen);
    t.Field("cabinetClose", &CabinetSystem::cabinetClose);
    t.Field("onCanvas", &CabinetSystem::onCanvas);
    t.Method("OpenDoor", &CabinetSystem::OpenDoor);
    t.Method("OpenDoorFirst", &CabinetSystem::OpenDoorFirst);
    t.Method("CloseDoor", &CabinetSystem::CloseDoor);
}

}  // namespace game
