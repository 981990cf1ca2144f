#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class PlayAsNPCController;
class SequentialEventBuilder;
class SliderTimerController;

// Diroz climbs the ladder one timing bar at a time: each won bar moves her
// one step along it. After the fourth bar Rovad shows up and a countdown
// starts; a lost bar or the end of the countdown makes her fall (once: the
// climb has one ending, and after it the countdown and the bars stop). The
// last bar ends the chapter's climb with a sequence and a talk, and the
// next scene of the build list loads.
class DirozLadderController : public engine::Component {
public:
    // The bar after which Rovad shows up and the countdown starts.
    static constexpr int kRovadAfterBar = 4;
    // The step of Rovad's sequence that plays the chase sound.
    static constexpr int kChaseStep = 5;

    std::vector<engine::Ref<SliderTimerController>> movements;
    engine::Ref<engine::Animator> dirozAnim;
    int currentMovementIndex = 0;
    // World units each won bar moves her along x, at `speed` per second.
    float movementStep = 0;
    float speed = 0;
    // The current bar is watched.
    bool canContinue = false;
    engine::Ref<SequentialEventBuilder> cutscene;
    engine::Ref<engine::Transform> rovad;
    engine::Ref<engine::Transform> dirozStartingPoint;
    engine::Ref<engine::Transform> dirozEndingPoint;
    // Seconds left: the countdown kills once it drops below 0.
    float countDownTimer = 0;
    // Authored, not used: her fall is the death routine's.
    engine::Ref<SequentialEventBuilder> deathCutscene;
    engine::Ref<engine::GameObject> gameOverPanel;
    // The talk before the climb, and the one after it.
    engine::Ref<DialogueInteractionController> dialogue;
    engine::Ref<DialogueInteractionController> dialogueFinished;
    int respawnPointIndexNextScene = 0;
    bool faceRightNextScene = false;
    engine::Ref<SequentialEventBuilder> endingCutscene;
    engine::Ref<engine::Animator> ladderAnim;
    engine::Ref<engine::AudioSource> rovadChase;
    // The climb waits for `dialogue` to end.
    bool waitForDialogue = true;
    // The running move of a won bar.
    engine::RoutineHandle movementRoutine;

    // The first timing bar.
    void StartLadderCrouch();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<DirozLadderController>& t);

    // The climb has ended, won (the last bar) or by her one fall.
    bool climbOver() const { return over_; }

private:
    bool BarsRemain() const;
    SliderTimerController* CurrentBar() const;
    void ShowBar(int index, bool shown);
    void SetBool(const char* name, bool value);
    void PlaceDiroz(const engine::Ref<engine::Transform>& at);
    void Fall();
    engine::Routine Start();
    engine::Routine Move();
    engine::Routine RovadShowsUp();
    engine::Routine CountDown();
    engine::Routine Ending();
    engine::Routine Death();

    engine::Ref<PlayAsNPCController> diroz_;
    engine::RoutineHandle countDown_;
    bool over_ = false;
};

}  // namespace game
