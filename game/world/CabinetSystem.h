#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class PhysicsPointerRaycaster;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// A cabinet with one door and items inside. The door's looks are two
// objects (opened, closed); its taps reach OpenDoor and CloseDoor through
// the camera's pointer raycaster, which the cabinet switches on when the hero
// comes near. The items inside are tappable only while the door is open.
class CabinetSystem : public engine::Component {
public:
    // The opened and closed looks.
    engine::Ref<engine::GameObject> Open;
    engine::Ref<engine::GameObject> Close;
    // Objects inside, each with an InteractionController and box colliders.
    std::vector<engine::Ref<engine::GameObject>> interactiveItems;
    // The item inside (optional) and its collider.
    engine::Ref<InteractionController> cabinetItem;
    engine::Ref<engine::Collider> itemCollider;
    // Not used.
    engine::Ref<engine::Collider> OpenedCollider2;
    // The camera's 2D pointer raycaster.
    engine::Ref<engine::PhysicsPointerRaycaster> raycaster;
    // The hero stands in the cabinet's zone (run time).
    bool canInteract = false;
    engine::Ref<engine::AudioSource> cabinetSFX;
    // Not used.
    int stepIndex = 0;
    // Both taken from the audio catalogue's cabinetOpen when created.
    engine::AssetRef<engine::AudioClip> cabinetOpen;
    engine::AssetRef<engine::AudioClip> cabinetClose;
    // The modal state as last seen (run time).
    bool onCanvas = false;

    // A tap on the closed door: nothing while a modal screen is up or the
    // hero is outside the zone. OpenDoorFirst opens without those tests.
    void OpenDoor();
    void OpenDoorFirst();
    // A tap on the open door, under the same tests as OpenDoor.
    void CloseDoor();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CabinetSystem>& t);

private:
    void CloseWithoutSound();
    void Play(const engine::AssetRef<engine::AudioClip>& clip);
    engine::Routine ReadyItemsAfter(float seconds);
    // The items become ready a moment after the door opens; a close in
    // between cancels that, so nothing inside a shut door is tappable.
    engine::RoutineHandle CabinetDoorState;
};

}  // namespace game
