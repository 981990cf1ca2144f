#pragma once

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

// A two-door closet held shut by a chain. Until the chain is off
// (UnlockChain, from a story script or a switch; saved in its step flag)
// the doors refuse taps. Inside lies one item, tappable only while both
// doors are open. The doors are not saved: they start closed.
class DoubleDoorClosetSystem : public engine::Component {
public:
    engine::Ref<engine::GameObject> LeftDoorClosed;
    engine::Ref<engine::GameObject> LeftDoorOpened;
    engine::Ref<engine::GameObject> RightDoorClosed;
    engine::Ref<engine::GameObject> RightDoorOpened;
    // The chain's two looks.
    engine::Ref<engine::GameObject> LockChain;
    engine::Ref<engine::GameObject> LockChainUnlocked;
    // The camera's 2D pointer raycaster, switched on when the hero comes near.
    engine::Ref<engine::PhysicsPointerRaycaster> raycaster;
    // The hero stands in the closet's zone (run time).
    bool canInteract = false;
    // Step flag of the chain taken off.
    int keyChainUnlockedStepIndex = 0;
    // The item inside.
    engine::Ref<InteractionController> headPickUpItem;
    // The chain is off (run time).
    bool isActivated = false;
    // The modal state as last seen (run time).
    bool onCanvas = false;
    bool rightOpen = false;
    bool leftOpen = false;
    // The sound source of the child named "SFX", found when created.
    engine::Ref<engine::AudioSource> sfx;

    // Takes the chain off for good: its step flag is set and the doors work.
    void UnlockChain();
    // Door taps: nothing while the chain is on, a modal screen is up or the
    // hero is outside the zone.
    void OpenLefTDoor();
    void OpenRightDoor();
    void CloseLeftDoor();
    void CloseRightDoor();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<DoubleDoorClosetSystem>& t);

private:
    bool CanUseDoors() const { return isActivated && !onCanvas && canInteract; }
    void CheckDoors();
    // The item inside was taken already (its own flag) or is held.
    bool ItemTaken() const;
};

}  // namespace game
