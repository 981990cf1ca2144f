#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

// Back at the mansion door after the nightmare: a sound, a short talk, then
// the hand-print drag panel with the HUD shown but the modal state kept.
class HandPrintDoorAfterNightmare : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> handPrintDoorDialogue;
    engine::Ref<engine::GameObject> handPrintDragObject;
    // The nightmare's flag that brings this moment on at load.
    int stepIndexForCondition = 0;

    void OnCreated() override;
    // The talk's end: the drag panel.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<HandPrintDoorAfterNightmare>& t);

private:
    engine::Routine HandPrintDoor();
};

}  // namespace game
