#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Camera;
}

namespace game {

// The first look across the yard: once Diroz stands, a cinematic camera
// and this object's sound; a checkpoint save at its end.
class MansionYardCutscenePostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::Camera> cinematicCamera;
    // Overwritten with the scene's main camera when the cutscene runs.
    engine::Ref<engine::Camera> mainCamera;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<MansionYardCutscenePostAction>& t);

private:
    engine::Routine Cutscene();
};

}  // namespace game
