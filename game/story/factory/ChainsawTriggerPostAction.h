#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class ChainsawController;
class DialogueInteractionController;
class InteractionController;
class PlayerController;
class RandomFigureTouchRiddleController;
class SevenSegmentController;

// The chainsaw trap: the roll-up gate comes down behind the hero, Diroz
// hangs while the saw slides toward her and the countdown runs, and the
// lion-head riddle is the way out. Solved, she is saved (her own step
// flag); the saw at its end kills her and the game is over, the listed
// flags saved so that Retry brings the hero back into the armed trap.
//
// One outcome only: once the riddle has been seen finished the saw's
// KillDiroz does nothing, and once KillDiroz has run a finished riddle
// starts no rescue (the rescue stops the saw only a second later).
class ChainsawTriggerPostAction : public PostInteractionEventBase {
public:
    // The music fades out by this much volume per second once she is saved.
    static constexpr float kMusicFadePerSecond = 0.3f;

    enum class Outcome { Open, Saved, Killed };

    engine::Ref<engine::Animator> chainsaw;
    // Her object also carries her follower.
    engine::Ref<engine::Animator> diroz;
    // The zone that starts the trap.
    engine::Ref<InteractionController> triggerEvent;
    engine::Ref<ChainsawController> chainsawController;
    engine::Ref<SevenSegmentController> sevenSegment;
    engine::Ref<RandomFigureTouchRiddleController> lionHeadRiddle;
    // The door back to the storage, hidden while the trap runs.
    engine::Ref<InteractionController> goBackToStorage;
    engine::Ref<DialogueInteractionController> dirozSavedDialogue;
    engine::Ref<engine::Camera> cinematicCam;
    engine::Ref<engine::Camera> dialogueCam;
    // The roll-up gate; its animator has the bools "RollUp" and "Opened".
    engine::Ref<engine::Transform> gateTransform;
    engine::Ref<CameraController> cameraController;
    // The flag that says the trap is armed, and the spawn point inside the trap room.
    int activateTrapStepIndex = 0;
    int trapRespawnIndex = 0;
    bool isFinished = false;
    // Carries the trap music's audio source.
    engine::Ref<engine::GameObject> trapActivateMusic;
    engine::Ref<engine::AudioSource> garageDoorClose;
    engine::Ref<engine::GameObject> bloods;
    // Step flags set before the save at her death.
    std::vector<int> stepstoKeepTrue;
    // The main camera, taken when she dies.
    engine::Ref<engine::Camera> main;

    // Arms the trap, unless her rescue has happened or the trap is armed.
    void DoAction() override;
    // Arms it at once, as a scene load finds it armed.
    void ActivateTrapRetry();
    // The saw reached its end: her death, unless the riddle was solved.
    void KillDiroz();

    Outcome outcome() const { return outcome_; }
    bool isArmed() const { return armed_; }

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ChainsawTriggerPostAction>& t);

private:
    engine::Routine ActivateTraps();
    // The trap running: the saw, the clock, the riddle, the threat.
    void StartTrap();
    engine::Routine SaveDiroz();
    engine::Routine FadeOutTorvensGameMusic();
    engine::Routine DirozDeath();
    // Sees a finished riddle once and starts the rescue.
    void WatchRiddle();
    void SetGate(bool rollUp);
    void SetDirozBool(const char* name, bool value);

    engine::Ref<PlayerController> hero_;
    Outcome outcome_ = Outcome::Open;
    bool armed_ = false;
    bool arming_ = false;
};

}  // namespace game
