#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class PhysicsPointerRaycaster;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// A cabinet with two doors, each tapped open and shut on its own; the items
// inside are tappable only while both doors stand open. The outfit closet
// reads fullyOpened to offer its outfits. Not saved: it starts closed.
class DefaultDoubleDoorCabinet : public engine::Component {
public:
    engine::Ref<engine::GameObject> LeftDoorClosed;
    engine::Ref<engine::GameObject> LeftDoorOpened;
    engine::Ref<engine::GameObject> RightDoorClosed;
    engine::Ref<engine::GameObject> RightDoorOpened;
    // The camera's 2D pointer raycaster, switched on when the hero comes near.
    engine::Ref<engine::PhysicsPointerRaycaster> raycaster;
    // Not used.
    bool isActivated = false;
    // The modal state as last seen (run time).
    bool onCanvas = false;
    bool rightOpen = false;
    bool leftOpen = false;
    engine::Ref<engine::AudioSource> cabinetSFX;
    // Both doors are open (run time, each frame).
    bool fullyOpened = false;
    // The cabinet holds items (`items`).
    bool hasItem = false;
    std::vector<engine::Ref<InteractionController>> items;
    // The hero stands in the cabinet's zone (run time).
    bool canInteract = false;
    // The door sound: the audio catalogue's cabinetOpen, taken when created.
    engine::AssetRef<engine::AudioClip> cabinetDoorSFX;

    // Door taps: nothing while a modal screen is up or the hero is outside the zone.
    void OpenLefTDoor();
    void OpenRightDoor();
    void CloseLeftDoor();
    void CloseRightDoor();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<DefaultDoubleDoorCabinet>& t);

private:
    bool CanUseDoors() const { return !onCanvas && canInteract; }
    void PlayDoorSound();
    void CheckItems();
};

}  // namespace game
