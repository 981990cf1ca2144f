#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class GameOverController;
class InteractionController;
class ThreePictureRiddleController;

// The torture room: the button lowers the spiked ceiling while the timed
// picture quiz runs. Three spike intervals after the quiz shows, or on a
// lost quiz, the spikes kill; a solved quiz stops them and the camera pans
// to the secret holder, which opens on a key and a gear.
//
// The pressed button is saved, so a reload re-arms the trap from the start
// of its countdown. One death per run: whichever of the countdown and the
// quiz's loss comes first kills, and the other is then ignored.
class TortureRoomPostAction : public PostInteractionEventBase {
public:
    // The holder pan: the camera moves left until its x is at or past this.
    static constexpr float kHolderCameraX = -11.85f;
    // Its speed in units per second (the target times one half).
    static constexpr float kHolderPanSpeed = 11.85f * 0.5f;
    // The camera's height over the holder.
    static constexpr float kHolderCameraY = -0.6f;
    // Spike intervals that pass before the ceiling kills.
    static constexpr int kIntervalsToDeath = 3;

    engine::Ref<InteractionController> backToBasementLoadLevel;
    // Tagged "MainCamera" like the scene camera: while it is on, the scene
    // camera is hidden and this one is the main camera.
    engine::Ref<engine::Camera> cinematicCamera;
    // Carries the quiz.
    engine::Ref<engine::GameObject> riddle;
    // The button was pressed and the trap is under way.
    int stepIndexButton = 0;
    engine::Ref<engine::Animator> secretHolderAnim;
    // Item pick-ups inside the holder, authored disabled.
    engine::Ref<InteractionController> keyItemPickUp;
    engine::Ref<InteractionController> gearItemPickUp;
    // The button's pop-up.
    engine::Ref<InteractionController> popUpInteraction;
    // The spiked ceiling, with its animator authored disabled.
    engine::Ref<engine::Transform> spikes;
    engine::Ref<GameOverController> gameOverController;
    engine::Ref<engine::GameObject> cameraZoomTrigger;
    // The scene camera, kept while the cinematic camera is on.
    engine::Ref<engine::Camera> main;

    // The button's hook: arms the trap; `deactiveUI` raises the modal state
    // and hides the HUD first. Ignored while the trap runs or once solved.
    void StartRiddle(bool deactiveUI);
    // The quiz lost: the spikes kill (once).
    void Die();
    // The quiz solved: the spikes stop and the holder opens.
    void DoAction() override;

    // Whether the spike countdown is running, and how many deaths were started.
    bool isCountingDown() const;
    int deathsStarted() const { return deaths_; }

    void OnCreated() override;
    void OnStart() override;

    static void Describe(engine::TypeBuilder<TortureRoomPostAction>& t);

private:
    engine::Routine Trap(bool deactiveUI);
    engine::Routine SpikeCountdown();
    engine::Routine Death();
    engine::Routine OpenHolder();
    void StopCountdown();
    // Starts the death routine unless the room is solved or a death is under way.
    void StartDeath();
    void EnablePickUps();
    engine::Animator* SpikesAnimator() const;

    engine::RoutineHandle countdown_;
    bool armed_ = false;
    bool solved_ = false;
    int deaths_ = 0;
};

}  // namespace game
