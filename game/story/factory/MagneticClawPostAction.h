#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class PlayerController;

// The magnetic claw: with the box loaded (its flag set before the scene
// was entered) it drops the box on the boxes that block the way and breaks
// them, once; without it the claw makes an empty run that may be repeated.
class MagneticClawPostAction : public PostInteractionEventBase {
public:
    // Seconds of the empty run: "NoBox" on for the first, then the claw's own way back.
    static constexpr float kEmptyRunStart = 1;
    static constexpr float kEmptyRunRest = 13;

    // The flag of the loaded box.
    int boxStepIndex = 0;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::Animator> clawAnim;
    engine::Ref<engine::Camera> clawCamera;
    // The follow camera's position during the full run.
    engine::Vector3 cameraPos;
    // Where the claw stands once it has broken the boxes.
    engine::Vector3 clawEndPos;
    engine::Ref<engine::GameObject> movementBlock;
    engine::Ref<engine::GameObject> boxesFull;
    engine::Ref<engine::GameObject> boxesBroken;
    engine::Ref<engine::AudioSource> sfx;
    // Read from the box flag when created.
    bool hasBox = false;
    // False during an empty run.
    bool canDoAction = true;

    // The run with or without the box; nothing once the boxes are broken or while a run goes on.
    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MagneticClawPostAction>& t);

private:
    engine::Routine EmptyRun();
    engine::Routine FullRun();
    void SetClaw(const char* name, bool value);

    engine::Ref<PlayerController> hero_;
    bool running_ = false;
};

}  // namespace game
