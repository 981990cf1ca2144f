#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
}

namespace game {

class InteractionController;

// The painting over the safe: each tap slides it aside or back. Its door
// state is saved both ways, and the safe can be reached only while it is
// aside.
class PictureSafePostAction : public PostInteractionEventBase {
public:
    // The slide, seconds; taps during it are ignored.
    static constexpr float kMoveSeconds = 3;

    engine::Ref<InteractionController> painting;
    engine::Ref<InteractionController> safe;
    // Set while the painting stands aside.
    int stepIndexDoorState = 0;
    // Set once the safe is open.
    int stepIndexSafe = 0;

    void DoAction() override;
    void OnCreated() override;

    bool isOpen() const { return isOpen_; }
    bool isMoving() const { return isMoving_; }

    static void Describe(engine::TypeBuilder<PictureSafePostAction>& t);

private:
    engine::Routine Slide();
    void EnablePaintingColliders(bool enabled);

    bool isOpen_ = false;
    bool isMoving_ = false;
    engine::Ref<engine::Animator> animator_;
};

}  // namespace game
