#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// The pendulum room once the stage is done: the two frames stand lowered
// and the knights' bars up, without replaying their animations.
class PendulumTrapDonePostAction : public PostInteractionEventBase {
public:
    // The height, local, the lowered frames stand at.
    static constexpr float kLoweredFrameY = 1.4f;

    engine::Ref<engine::Animator> leftFrame;
    engine::Ref<engine::Animator> rightFrame;
    engine::Ref<engine::Animator> knightsBars;
    // Kept for authored data; nothing reads it.
    engine::Vector3 framePositions;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PendulumTrapDonePostAction>& t);
};

}  // namespace game
