#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class AudioSource;
class Collider;
class Routine;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// A coffin whose lid slides aside when tapped and back when tapped again.
// Its open state is saved in step flag stepIndex; the item inside is
// tappable only while the lid is open.
class CoffinController : public engine::Component {
public:
    // The item inside (optional).
    engine::Ref<InteractionController> itemPickup;
    // Where the lid goes when opened (its world position).
    engine::Ref<engine::Transform> doorOpenTransform;
    // The lid.
    engine::Ref<engine::Transform> door;
    // The lid is open (run time).
    bool Opened = false;
    // The hero stands in the coffin's zone (run time).
    bool canOpen = false;
    // Step flag of the open lid.
    int stepIndex = 0;
    // The lid's local position when closed, taken when created.
    engine::Vector3 closedDoorPosition;
    // The lid sound, added when created.
    engine::Ref<engine::AudioSource> doorSFX;

    // A tap on the lid: opens a closed coffin and closes an open one, only
    // while the hero is in the zone.
    void OpenDoor();

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CoffinController>& t);

private:
    void CloseDoor();
    void MoveLidOpen();
    void SetItemReady(bool ready);
    engine::Routine OpenWithItemAfter(float seconds);
    // The item's reveal after opening; a close in between cancels it.
    engine::RoutineHandle reveal_;
};

}  // namespace game
