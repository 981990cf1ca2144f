/*
 * Runs the climb as a per-frame check that hands over to routines. OnFrame waits for the talk,
 * starts Start, and then watches the current bar while canContinue is set; a win starts Move,
 * which walks her, advances currentMovementIndex and either shows the next bar or goes on to
 * Ending. CountDown runs beside them from Rovad's arrival on, and it or a failed bar leads to
 * Fall. over_ is the shared latch: once the last win or a fall has set it, OnFrame leaves the bars
 * alone and Fall does nothing.
 */
#include "game/story/diroz/DirozLadderController.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/SliderTimerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/MoveTowards.h"
#include "game/story/common/StoryWaits.h"

namespace game {
namespace {

void Fade(float seconds) {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(seconds);
}

}  // namespace

void DirozLadderController::OnCreated() {
    diroz_ = engine::FindFirst<PlayAsNPCController>();
    if (!dirozAnim)
        if (PlayAsNPCController* her = diroz_.get()) dirozAnim = her->anim;
    if (!dialogue && waitForDialogue)
        engine::Log::Warning(gameObject().name, ": no talk before the climb linked; the climb starts without it");
}

// The index equals movements.size() after the last bar's walk; this turning false is how Move
// knows to go on to Ending.
bool DirozLadderController::BarsRemain() const {
    return currentMovementIndex >= 0 && static_cast<std::size_t>(currentMovementIndex) < movements.size();
}

SliderTimerController* DirozLadderController::CurrentBar() const {
    return BarsRemain() ? movements[static_cast<std::size_t>(currentMovementIndex)].get() : nullptr;
}

void DirozLadderController::ShowBar(int index, bool shown) {
    if (index < 0 || static_cast<std::size_t>(index) >= movements.size()) return;
    if (SliderTimerController* bar = movements[static_cast<std::size_t>(index)].get())
        bar->gameObject().SetActive(shown);
}

void DirozLadderController::SetBool(const char* name, bool value) {
    if (engine::Animator* anim = dirozAnim.get()) anim->SetBool(name, value);
}

void DirozLadderController::PlaceDiroz(const engine::Ref<engine::Transform>& at) {
    PlayAsNPCController* her = diroz_.get();
    if (her && at) her->transform().SetPosition(at->position());
}

void DirozLadderController::OnFrame() {
    if (waitForDialogue && (!dialogue || dialogue->HasDialogueFinished())) {
        // Cleared first, so the following frames do not start the routine again.
        waitForDialogue = false;
        StartRoutine(Start());
    }
    if (!canContinue || over_) return;
    SliderTimerController* bar = CurrentBar();
    if (!bar) {
        // A bar that is not there cannot be played: counted as won, or the climb would wait for good.
        engine::Log::Warning(gameObject().name, ": timing bar ", currentMovementIndex, " is missing; it counts as won");
    } else if (bar->maxFailedAttemptReached) {
        canContinue = false;
        Fall();
        return;
    } else if (!bar->hasWon) {
        return;
    }
    // The index still names the won bar here, as Move raises it only after the walk. Clearing
    // canContinue keeps the next frames from counting the same win twice.
    ShowBar(currentMovementIndex, false);
    canContinue = false;
    // The last bar won: the climb is finished, and nothing can kill her now.
    if (static_cast<std::size_t>(currentMovementIndex) + 1 >= movements.size()) {
        // With six bars this is reached at index 5, as 5 + 1 >= 6. It is set before Move starts,
        // because RovadShowsUp reads it to decide whether a countdown may begin.
        over_ = true;
        StopRoutine(countDown_);
    }
    movementRoutine = StartRoutine(Move());
}

// Three one-second waits put the first bar three seconds after the talk. She is moved a second
// after the fade is asked for, so that the fade can cover the jump.
engine::Routine DirozLadderController::Start() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(1);
    Fade(1);
    co_await engine::WaitSeconds(1);
    PlaceDiroz(dirozStartingPoint);
    SetBool("Crouch", true);
    co_await engine::WaitSeconds(1);
    StartLadderCrouch();
}

// An empty ladder counts as climbed: over_ is set and Ending runs directly. Otherwise canContinue
// opens the bar check in OnFrame.
void DirozLadderController::StartLadderCrouch() {
    if (movements.empty()) {
        engine::Log::Warning(gameObject().name, ": the ladder has no timing bars; the climb ends");
        over_ = true;
        StartRoutine(Ending());
        return;
    }
    canContinue = true;
    ShowBar(currentMovementIndex, true);
}

engine::Routine DirozLadderController::Move() {
    SetBool("Walk", true);
    if (PlayAsNPCController* her = diroz_.get()) {
        // Taken once from where she stands, so the steps add up: from x 10 with a step of 1.5 this
        // walk ends at 11.5 and the next at 13.
        const float target = her->transform().position().x + movementStep;
        co_await MoveAxisTowards(&her->transform(), Axis::X, target, speed);
    }
    SetBool("Walk", false);
    ++currentMovementIndex;
    // Bars are counted from 0, so winning bars 0 to 3 brings the index to 4. The wait holds back
    // the fifth bar until Rovad's sequence is over; canContinue is still false, so no bar is
    // watched meanwhile.
    if (currentMovementIndex == kRovadAfterBar) co_await RovadShowsUp();
    if (BarsRemain()) {
        canContinue = true;
        ShowBar(currentMovementIndex, true);
        co_return;
    }
    co_await Ending();
}

engine::Routine DirozLadderController::RovadShowsUp() {
    if (engine::Transform* him = rovad.get()) him->gameObject().SetActive(true);
    if (SequentialEventBuilder* sequence = cutscene.get()) {
        sequence->ExecuteEvents();
        // Polled until the sequence has finished or is gone. While step 5 is current the chase
        // sound is started whenever it is silent, so a sound shorter than the step plays again.
        // The time limit keeps a stuck sequence from holding the climb for good.
        std::function<bool()> over = [this] {
            SequentialEventBuilder* s = cutscene.get();
            if (!s || s->finished) return true;
            engine::AudioSource* chase = rovadChase.get();
            if (chase && s->currentEventId == kChaseStep && !chase->isPlaying()) chase->Play();
            return false;
        };
        co_await WaitForCondition(over, kSequenceTimeoutSeconds, "Rovad's sequence");
    } else {
        engine::Log::Warning(gameObject().name, ": no sequence for Rovad linked; the countdown starts at once");
    }
    SetBool("Shake", true);
    // over_ is already true when the fourth bar was also the last: the sequence still plays, but
    // no countdown starts.
    if (!over_) countDown_ = StartRoutine(CountDown());
}

// The check comes before each wait and 0 still passes, so a timer of 3 gives four seconds (3, 2,
// 1, 0) and 2.5 gives three. A negative start value skips the waits.
engine::Routine DirozLadderController::CountDown() {
    while (countDownTimer >= 0) {
        co_await engine::WaitSeconds(1);
        countDownTimer -= 1;
    }
    if (over_ || !BarsRemain()) co_return;
    canContinue = false;
    ShowBar(currentMovementIndex, false);
    // She may be in the middle of a walk; left running, Move would raise the index and show
    // another bar after the fall.
    StopRoutine(movementRoutine);
    countDown_ = {};  // this routine is ending: nothing to stop
    Fall();
}

// Both ways to lose come through here and the first one counts: over_ is set before Death starts,
// so nothing during its waits can bring a second fall.
void DirozLadderController::Fall() {
    if (over_) return;
    over_ = true;
    canContinue = false;
    StopRoutine(countDown_);
    StartRoutine(Death());
}

engine::Routine DirozLadderController::Death() {
    co_await engine::WaitSeconds(2);
    if (engine::Animator* anim = dirozAnim.get()) anim->Play("Diroz_Falling");
    if (engine::Animator* ladder = ladderAnim.get()) ladder->SetBool("Ladder2", true);
    co_await engine::WaitSeconds(1);
    if (engine::GameObject* panel = gameOverPanel.get()) panel->SetActive(true);
    else engine::Log::Warning(gameObject().name, ": no game-over panel linked");
}

// Reached from the last Move, or straight from StartLadderCrouch when there are no bars. Her poses
// and place change one second into a fade of 2, so that the fade can cover it.
engine::Routine DirozLadderController::Ending() {
    Fade(2);
    co_await engine::WaitSeconds(1);
    SetBool("Shake", false);
    SetBool("Crouch", false);
    PlaceDiroz(dirozEndingPoint);
    if (PlayAsNPCController* her = diroz_.get()) her->FlipPlayerFace();
    co_await engine::WaitSeconds(1);
    if (SequentialEventBuilder* sequence = endingCutscene.get()) sequence->ExecuteEvents();
    co_await WaitForSequence(endingCutscene);
    if (DialogueInteractionController* talk = dialogueFinished.get()) {
        talk->gameObject().SetActive(true);
        co_await WaitForDialogue(dialogueFinished);
    } else {
        engine::Log::Warning(gameObject().name, ": no talk after the climb linked; it is skipped");
    }
    co_await engine::WaitSeconds(1);
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();

    // The next scene by build position. Its name is written too, so a save
    // made there before its first door records where the game stands.
    const int next = engine::SceneManager::GetActiveScene().buildIndex + 1;
    engine::World* world = engine::World::Current();
    // The name stays empty without a world, and an empty name means there is nothing to load: the
    // saved scene name is left as it was and the routine ends before LoadScene.
    const std::string nextName = world ? world->sceneSystem().SceneNameAt(next) : std::string();
    GameData& data = *GameData::GetInstance();
    data.FaceRight = faceRightNextScene;
    data.RespawnPoint = respawnPointIndexNextScene;
    if (!nextName.empty()) data.CurrentSceneName = nextName;
    co_await engine::WaitSeconds(2);
    if (nextName.empty()) {
        engine::Log::Error(gameObject().name, ": no scene follows this one in the build list");
        co_return;
    }
    engine::SceneManager::LoadScene(next);
}

void DirozLadderController::Describe(engine::TypeBuilder<DirozLadderController>& t) {
    using S = DirozLadderController;
    t.Base<engine::Component>();
    t.Field("movements", &S::movements);
    t.Field("dirozAnim", &S::dirozAnim);
    t.Field("currentMovementIndex", &S::currentMovementIndex);
    t.Field("movementStep", &S::movementStep);
    t.Field("speed", &S::speed);
    t.Field("canContinue", &S::canContinue);
    t.Field("cutscene", &S::cutscene);
    t.Field("rovad", &S::rovad);
    t.Field("dirozStartingPoint", &S::dirozStartingPoint);
    t.Field("dirozEndingPoint", &S::dirozEndingPoint);
    t.Field("countDownTimer", &S::countDownTimer);
    t.Field("deathCutscene", &S::deathCutscene);
    t.Field("gameOverPanel", &S::gameOverPanel);
    t.Field("dialogue", &S::dialogue);
    t.Field("dialogueFinished", &S::dialogueFinished);
    t.Field("respawnPointIndexNextScene", &S::respawnPointIndexNextScene);
    t.Field("faceRightNextScene", &S::faceRightNextScene);
    t.Field("endingCutscene", &S::endingCutscene);
    t.Field("ladderAnim", &S::ladderAnim);
    t.Field("rovadChase", &S::rovadChase);
    t.Field("waitForDialogue", &S::waitForDialogue);
    t.Method("StartLadderCrouch", &S::StartLadderCrouch);
}

}  // namespace game
