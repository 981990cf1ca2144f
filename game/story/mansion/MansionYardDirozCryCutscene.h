#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class NPCFollowController;
class PlayerController;

// Diroz breaks down in the yard: a fade, both placed before a cutscene
// camera, her crying and the long talk, in which she stands up at line 17.
// Its dialogue's own step setting marks the moment.
class MansionYardDirozCryCutscene : public PostInteractionEventBase {
public:
    // The line of the talk at which she gets up.
    static constexpr int kStandUpLine = 17;

    engine::Ref<engine::Transform> zedidPos;
    engine::Ref<engine::Transform> dirozPos;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> cutsceneCamera;
    engine::Ref<DialogueInteractionController> dialogue;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<MansionYardDirozCryCutscene>& t);

private:
    engine::Routine CryCutscene();

    bool cryingStarted = false;  // authored, read by nothing
    bool dirozStandUp = false;
    bool cutsceneStarted = false;
    // Held for the cutscene's length: her follow component is off meanwhile,
    // so she can't be found again as the follower.
    engine::Ref<PlayerController> hero_;
    engine::Ref<NPCFollowController> diroz_;
};

}  // namespace game
