#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

class InteractionController;

// The gear riddle on the moon door solved: the riddle closes and the way to
// the moon room opens. Its step flag is the door riddle's own, which the
// riddle's interaction sets; this script never writes it.
class MoonDoorRiddlePostAction : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> doorRiddle;
    engine::Ref<InteractionController> goToMoonRoom;
    engine::Ref<engine::GameObject> fullMoonDoor;

    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MoonDoorRiddlePostAction>& t);
};

}  // namespace game
