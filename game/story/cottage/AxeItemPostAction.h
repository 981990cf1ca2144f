#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

class InteractionController;

// The manhole's cover is broken: its interaction stops being the axe's
// riddle and becomes the door down to the next scene.
class AxeItemPostAction : public PostInteractionEventBase {
public:
    // The manhole's interaction.
    engine::Ref<InteractionController> interaction;
    // The finished broken look, shown on a restore.
    engine::Ref<engine::GameObject> broken;
    engine::Ref<engine::GameObject> newIndicator;
    int respawnPointIndex = 0;
    std::string nextSceneName;
    bool IsRightFace = false;

    void OnCreated() override;
    void DoAction() override;
    void DoAction2();

    static void Describe(engine::TypeBuilder<AxeItemPostAction>& t);
};

}  // namespace game
