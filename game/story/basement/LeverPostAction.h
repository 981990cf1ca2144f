#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class SequentialEventBuilder;
class TimedDoorController;

// The lever of the timed door: the lever item dropped on its socket places
// it; each later tap pulls it, which lifts the door and lets it close again
// (with a cutscene first, or straight away). A pull is ignored while a
// cutscene's door is still closing, and for good once the way through the
// door has been taken.
class LeverPostAction : public PostInteractionEventBase {
public:
    // The lever in its socket.
    engine::Ref<engine::GameObject> leverPlaced;
    // Trigger "Lever", bool "Opened".
    engine::Ref<engine::Animator> leverPress;
    engine::Ref<InteractionController> leverInteraction;
    // The passage through the door: once set, a pull does nothing.
    int stepIndexJumpDoor = 0;
    engine::Ref<SequentialEventBuilder> cutscene;
    engine::Ref<TimedDoorController> timedDoor;
    bool useCutScene = true;
    bool useUIGuide = false;

    // First the lever placed, then a pull.
    void DoAction() override;
    void SetUseCutScene(bool value) { useCutScene = value; }
    // Lifts the door to its open edge and starts its close.
    void StartTimedDoor();

    // False from the start of a cutscene pull until its door has closed.
    bool canRestartNow() const { return canRestart; }

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<LeverPostAction>& t);

private:
    engine::Routine Cutscene();
    void LiftDoor();

    bool canRestart = true;
};

}  // namespace game
