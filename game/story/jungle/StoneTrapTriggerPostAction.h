#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BlockMovementController;
class InteractionController;
class PlayerController;
class RovadController;

// The stone trap that ends the chase: the stones fall on Rovad, who
// dissolves, and block the way back; the game is saved. A reload shows the
// fallen stones.
class StoneTrapTriggerPostAction : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> trapTrigger;
    // The stones' animator ("Fall", "Fell").
    engine::Ref<engine::Animator> trapAnimation;
    // The chasing Rovad, given by the cutscene that lets him loose.
    engine::Ref<RovadController> rovad;
    int respawnPointIndex = 0;
    // The fallen stones' movement block.
    engine::Ref<BlockMovementController> blockMovement;
    // The hero, found when created.
    engine::Ref<PlayerController> player;

    void OnCreated() override;
    void DoAction() override;

    // Seconds of Rovad's dissolve; of the hold before the fall and of the fall.
    static constexpr float kDissolveSeconds = 1;
    static constexpr float kFallSeconds = 1;
    // The camera's size while the stones fall.
    static constexpr float kFallCameraSize = 4.5f;

    static void Describe(engine::TypeBuilder<StoneTrapTriggerPostAction>& t);

private:
    engine::Routine RovadDissolves();
    engine::Routine StonesFall();
};

}  // namespace game
