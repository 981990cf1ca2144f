#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class NPCFollowController;
class PlayerController;

// The lift beside the boss's arena. Before the fight the hero rides it down
// alone; once the fight is over (its own flag set by the aftermath) he
// stands in it with Diroz and they ride on to the floor below. Either way
// the end of the dialogue that opens on arrival starts the ride (DoAction).
class BossFightElevator : public PostInteractionEventBase {
public:
    // Set when the hero rides on with Diroz, cleared when he rides down alone.
    static constexpr int kRidesWithDirozFlag = 24;
    // The ride itself, before the fade.
    static constexpr float kRideSeconds = 10;

    engine::Ref<NPCFollowController> diroz;
    engine::Ref<DialogueInteractionController> zedidDirozDialogue;
    engine::Ref<PlayerController> zedid;
    engine::Ref<engine::Transform> zedidPosition;
    engine::Ref<engine::Transform> dirozPosition;
    engine::Ref<engine::Animator> elevatorAnimator;
    std::string bossFightScene;
    std::string minus2Floor;
    int respawnIndexBossFight = 0;
    int respawnIndexMinus2Floor = 0;
    // The hero's facing when he arrives in the fight's scene.
    bool faceRight = false;
    engine::Ref<DialogueInteractionController> zedidDialogue;

    void OnCreated() override;
    // The ride and the scene change; it cannot be cancelled, and a second
    // call while it runs is ignored.
    void DoAction() override;
    // The arrival with Diroz after the fight.
    void AfterBossFight();

    static void Describe(engine::TypeBuilder<BossFightElevator>& t);

private:
    engine::Routine Alone();
    engine::Routine WithDiroz();
    engine::Routine Ride();

    bool riding_ = false;
};

}  // namespace game
