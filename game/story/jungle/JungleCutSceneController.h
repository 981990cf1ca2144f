#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class TimelinePlayer;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class NPCFollowController;
class PlayerController;

// The night camp's chain of hand-timed cutscenes: a stage counter looked at
// each frame and moved on by the chain's own fades and by the signals of
// its authored timelines (PlayDialogue, PlayDialogue2, Next,
// NextWithoutFade, MakeZedidTired). A stage that ends with a fade sets the
// counter to the odd waiting value after it, and the fade sets the next
// stage when it is over. At the end the next scene loads with the hero at
// its first spawn point, facing right. Nothing is saved: the chain plays
// again at every load of the scene.
class JungleCutSceneController : public engine::Component {
public:
    // Seconds of the fade a stage ends with, and of a Next without a time.
    static constexpr float kStageFadeSeconds = 1.5f;
    // Diroz's walk-off speed, world units per second.
    static constexpr float kDirozWalkSpeed = 1.5f;
    // The line of the last dialogue that starts dialogueLineMusic.
    static constexpr int kMusicCueLine = 18;
    // The line at which Diroz turns to the hero in the second and third dialogues.
    static constexpr int kDirozTurnLine = 3;

    // First walk: the hero actor and where it ends.
    engine::Ref<PlayerController> zedid;
    // The companion actor of the first two stages.
    engine::Ref<NPCFollowController> diroz;
    engine::Ref<engine::Transform> walkTo;
    engine::Ref<engine::Camera> camera1;
    // Where Diroz walks off to.
    engine::Ref<engine::Transform> walkTo2;
    engine::Ref<engine::Camera> camera2;
    engine::Ref<DialogueInteractionController> dialogue;
    bool dialogueStarted = false;
    engine::Ref<engine::TimelinePlayer> playable2;
    engine::Ref<engine::GameObject> zedid2;
    // Diroz's walk-off: her turn is asked for, her turn is done, she walks.
    bool changeScale = false;
    bool scaledChanged = false;
    bool moveDiroz = false;
    // Third stage.
    engine::Ref<engine::Camera> camera3;
    engine::Ref<engine::GameObject> zedid3;
    engine::Ref<engine::GameObject> diroz3;
    engine::Ref<engine::TimelinePlayer> playable3;
    // Fourth stage; diroz4 is the companion copy in use (run-time).
    engine::Ref<engine::Camera> camera4;
    engine::Ref<engine::TimelinePlayer> playable4;
    engine::Ref<DialogueInteractionController> dialogue2;
    engine::Ref<engine::GameObject> diroz4;
    engine::Ref<engine::GameObject> zedidCutscene4;
    engine::Ref<engine::GameObject> dirozCutScene4;
    engine::Ref<engine::Transform> dirozPos;
    bool dialogue2Started = false;
    // The music faded out in the fourth stage, volume per second.
    engine::Ref<engine::AudioSource> musicLoop;
    float musicLoopVolumeFadeSpeed = 0;
    // Fifth stage.
    engine::Ref<engine::Camera> camera5;
    engine::Ref<engine::TimelinePlayer> playable5;
    engine::Ref<DialogueInteractionController> dialogue3;
    bool dialogue3Started = false;
    engine::Ref<engine::GameObject> diroz5;
    // The second walk: the hero actor, where it starts, and its target
    // (its own authored position, taken when the walk starts).
    engine::Ref<PlayerController> zedid5;
    engine::Ref<engine::Transform> zedid5From;
    engine::Vector3 zedid5To;
    bool zedidWalkStarted = false;
    // The camp's last dialogue.
    engine::Ref<DialogueInteractionController> dialogue4;
    bool dialogue4Started = false;
    // Not used.
    engine::Ref<engine::TimelinePlayer> playable6;
    // The camp.
    engine::Ref<engine::GameObject> campfire;
    engine::Ref<engine::GameObject> sleepingBag;
    engine::Ref<engine::GameObject> sleepingBagDiroz;
    engine::Ref<engine::GameObject> zedidSleep;
    engine::Ref<engine::Transform> dirozSleepPos;
    // Started when the last dialogue reaches kMusicCueLine.
    engine::Ref<engine::AudioSource> dialogueLineMusic;
    // Where the main camera stands for the last dialogue.
    engine::Ref<engine::Transform> lastCamera;
    // Seconds from the camp's start to its dialogue; counts down.
    float waitForDialogueStarted = 3;
    // The scene loaded at the end.
    std::string nextSceneName;
    // The stage; see OnFrame.
    int cutSceneCounter = 0;

    // ---- Timeline signals ----
    void PlayDialogue();
    void PlayDialogue2();
    // A fade of kStageFadeSeconds (or `seconds`), then the next stage.
    // Ignored while a fade runs: each fade sets the stage it was started
    // for, so a second one would only stand in its way.
    void Next();
    void Next(float seconds);
    void NextWithoutFade();
    void MakeZedidTired();

    void OnFrame() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<JungleCutSceneController>& t);

private:
    // Sets the counter and starts the stage-end fade, which adds one.
    void AdvanceTo(int value);
    void PlayFadeOutIn(float seconds);
    engine::Routine FadeThenStage(float seconds, int stage);

    void FirstWalk();
    void FirstDialogue();
    void DirozWalksOff();
    void FireStage();
    void TiredDialogue();
    void SecondWalk();
    void Camp();
    void LoadNextScene();

    engine::GameObject* SpawnedFollower();

    engine::RoutineHandle fade_;
    bool fading_ = false;
    // The once-only parts of the stages.
    bool firstDialogueSet_ = false;
    bool fireStageSet_ = false;
    bool tiredStageSet_ = false;
    bool musicCuePlayed_ = false;
    bool lastDialogueWarned_ = false;
};

}  // namespace game
