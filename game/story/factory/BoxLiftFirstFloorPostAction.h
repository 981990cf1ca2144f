#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class PlayerController;

// The box lift on the first floor: the camera looks at the lift while the
// box goes up, then follows the hero again. Its flag is set as it starts.
class BoxLiftFirstFloorPostAction : public PostInteractionEventBase {
public:
    // Where the box stands once lifted.
    engine::Vector3 upPosition;
    engine::Ref<engine::Animator> boxAnim;
    engine::Ref<CameraController> cameraController;
    // The follow camera's position while the box goes up.
    engine::Vector3 cameraPos;

    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BoxLiftFirstFloorPostAction>& t);

private:
    engine::Routine Lift();
    engine::Ref<PlayerController> hero_;
};

}  // namespace game
