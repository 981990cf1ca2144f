#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class ObjectDrop;

// The bar door that stands open while the moon lies on its holder. The
// moon's drop target runs DoAction and satisfies the door behind the bars
// (whose condition sets this script's flag); taking the moon back closes
// the bars and unsatisfies the door again.
class BarDoorMoonPlacementPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::Transform> bars;
    engine::Ref<engine::Transform> openPosition;
    engine::Ref<engine::GameObject> placedMoon;
    // Takes the moon back.
    engine::Ref<InteractionController> pickUpMoon;
    // The door behind the bars.
    engine::Ref<InteractionController> barDoorLoadLevel;
    // The drop target that wants the moon.
    engine::Ref<ObjectDrop> moonWant;
    // Set once the hero has gone through the door: the moon stays where it is.
    int stepIndexMoonDoor = 0;
    // The bars' closed position, taken when created.
    engine::Vector3 defaultPosition;
    // 0 until the moon has been placed once in this scene.
    int pickUpInteractionEventCounterStart = 0;

    // The moon was placed: the bars open.
    void DoAction() override;
    // The moon was taken back: the bars close.
    void MoonPickedUp();
    // The open look, for a scene loaded with the moon in place.
    void AlreadyPlaced();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BarDoorMoonPlacementPostAction>& t);
};

}  // namespace game
