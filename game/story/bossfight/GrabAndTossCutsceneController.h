#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class PostActionStart;

// Rovad grabs the hero in mid-air and tosses him onto the planks; then the
// fight is set up. The stages themselves are authored (PostActionStart
// hooks); this component times them, moves the hero and the camera, and
// sets the fight up. A PostActionStart on its own object carries the
// moment's saved flag; its start call runs StartBossFight when the scene is
// loaded with that flag set.
class GrabAndTossCutsceneController : public engine::Component {
public:
    // Cleared whenever the fight is set up.
    static constexpr int kAfterFightWalkFlag = 81;
    // The follow camera's x offset in the fight.
    static constexpr float kFightCameraOffsetX = 3;

    engine::Ref<engine::Camera> cinematicCamera;
    engine::Ref<PostActionStart> jumpAndGrabMidAir;
    engine::Ref<PostActionStart> tossToPlanks;
    engine::Ref<engine::Transform> tossPositionPlayer;
    engine::Ref<engine::Transform> tossPositionCamera;
    // The cutscene Rovad.
    engine::Ref<engine::GameObject> rovad;
    engine::Ref<PlayerController> playerController;
    // The hero's local scale after the toss.
    engine::Vector3 playerScale{1, 1, 1};
    engine::Ref<engine::Transform> rovadStartingPos;
    engine::Ref<engine::Transform> zedidStartingPos;
    engine::Ref<engine::Transform> bossFightStartBoundaryLeft;
    engine::Ref<engine::Transform> bossFightStartBoundaryRight;
    // The boss decision machine.
    engine::Ref<engine::GameObject> bossfightFSM;
    // Rovad's fighting body.
    engine::Ref<engine::GameObject> rovad2;
    engine::Ref<engine::GameObject> fallingItems;
    engine::Ref<engine::GameObject> vfxAndMusic;
    // The whole fight is over.
    int bossFightDoneStepIndex = 0;

    // With `hasUI` the hero's controller goes off, the modal state up and
    // the HUD away first (a caller that has done so passes false). The
    // routine runs once per scene; later calls are ignored.
    void StartCutscene(bool hasUI);
    // Sets the fight up; once the fight is over it only hides this object.
    void StartBossFight();
    // Puts the hero on the planks.
    void TossToPlanks();

    static void Describe(engine::TypeBuilder<GrabAndTossCutsceneController>& t);

private:
    engine::Routine GrabAndToss();
    void Shake(float duration, float intensity);

    bool started_ = false;
};

}  // namespace game
