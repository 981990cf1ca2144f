#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Light2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The bridge a lever assembles: the lever is pulled, a cinematic camera
// takes over, the bridge's lights come on and its "Assemble" animation
// runs; the animation's last event ends the moment. A restore puts the
// assembled look straight back.
class BridgePostAction : public PostInteractionEventBase {
public:
    // Hidden once the bridge stands (the gap's blocks, the unpowered look).
    std::vector<engine::Ref<engine::GameObject>> deactivations;
    // The lever, with an animator ("Lever", "Opened").
    engine::Ref<engine::GameObject> lever;
    engine::Ref<engine::Transform> leftSide;
    engine::Ref<engine::Transform> rightSide;
    // The sides' local positions once assembled.
    engine::Vector3 leftSidePos;
    engine::Vector3 rightSidePos;
    engine::Ref<engine::Camera> cinematicCam;
    std::vector<engine::Ref<engine::Light2D>> bridgeLights;
    // The main camera, taken when the cinematic camera replaces it.
    engine::Ref<engine::Camera> main;
    // The bridge's own animator, taken when created.
    engine::Ref<engine::Animator> anim;

    void OnCreated() override;
    void DoAction() override;
    // The end of "Assemble" (its animation event), and the restore.
    void BridgeAnimationFinished();

    // Seconds from the lever to the camera, to the lights, to "Assemble".
    static constexpr float kLeverSeconds = 1.5f;
    static constexpr float kCameraSeconds = 1;
    static constexpr float kLightsSeconds = 1;

    static void Describe(engine::TypeBuilder<BridgePostAction>& t);

private:
    engine::Routine Assemble();
    void LightsOn();
};

}  // namespace game
