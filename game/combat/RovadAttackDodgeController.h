#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Collider;
class GameObject;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class PlayerController;
class RovadController;

// The dodge quick-time event: when the hero enters the zone with Rovad far
// enough behind, the camera zooms, Rovad teleports one unit behind the hero
// and the player must press both dodge buttons before the deadline, or
// Rovad kills him. On success the hero dodges and the zone goes away.
class RovadAttackDodgeController : public engine::Component {
public:
    // The hero is in the zone.
    bool isInTrigger = false;
    // The event starts only with Rovad at least this far from the hero, world units.
    float distance = 3;
    // Their distance at the entry.
    float currentDistance = 0;
    // The two dodge buttons.
    engine::Ref<engine::GameObject> dodgeMechanicCanvas;
    bool rightPressed = false;
    bool leftPressed = false;
    // The deadline runs.
    bool isOnDodgeMechanic = false;
    // Seconds of the deadline gone; starts at 0 and is never reset.
    float timer = 0;
    float deadline = 2;
    // The main camera's view size during the event, and as it was when created.
    float cameraSizeZoomIn = 3;
    float cameraSize = 5;
    // The hero, taken at the entry.
    engine::Ref<PlayerController> player;
    // The follow camera, found when the event starts.
    engine::Ref<CameraController> cameraController;
    // Set by SetRovad or a story script, else found at the entry.
    engine::Ref<RovadController> rovad;

    void SetRovad(RovadController* chaser) { rovad = chaser; }
    // The two dodge buttons.
    void DodgeMechanicOkLeft() { leftPressed = true; }
    void DodgeMechanicOkRight() { rightPressed = true; }

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RovadAttackDodgeController>& t);

private:
    // Camera work and Rovad's teleport behind the hero, then the buttons.
    engine::Routine Dodge();
    engine::Routine Success();
    // Moves the main camera to `x`, keeping its y and z.
    void CameraToX(float x);

    OnceWarnings warnings_;
};

}  // namespace game
