#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class JungleCutSceneController;
class NPCFollowController;
class PlayerController;

// Hands the night camp over to its cutscene chain: the hero stops and the
// HUD goes, a fade hides the swap, and the scene's hero, follower and
// camera give way to the chain's own actors and cameras. The chain is
// played again at every load of the scene, so nothing is read or saved.
class JungleCutScenesBeginPostAction : public PostInteractionEventBase {
public:
    // The chain; its object stays hidden until the swap.
    engine::Ref<JungleCutSceneController> cutscenes;
    // The camera shown in place of the scene's camera.
    engine::Ref<engine::Camera> cutSceneBeginCamera;
    // The scene's hero.
    engine::Ref<PlayerController> zedid;
    // The scene's follower, found by type when created.
    engine::Ref<NPCFollowController> diroz;
    // Run-time: the main camera, taken when it is hidden.
    engine::Ref<engine::Camera> main;

    // Starts the hand-over; every call starts it again.
    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<JungleCutScenesBeginPostAction>& t);

private:
    engine::Routine BeginCutscenes();
};

}  // namespace game
