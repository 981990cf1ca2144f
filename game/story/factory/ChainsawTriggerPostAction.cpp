/*
 * Runs a trap from its arming to one of two endings, a rescue or a death. DoAction arms it after a
 * short gate scene and OnCreated can arm it at once; both paths meet in StartTrap, which switches
 * on the saw, the clock and the riddle. From then on OnFrame polls the riddle while KillDiroz may
 * be called, and whichever first moves outcome_ away from Open starts its own routine. The step
 * flag is marked only at the end of the rescue, so a death leaves it unmarked by this code.
 */
#include "game/story/factory/ChainsawTriggerPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/GameOverController.h"
#include "game/player/InteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/order/RandomFigureTouchRiddleController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"
#include "game/world/ChainsawController.h"
#include "game/world/SevenSegmentController.h"

namespace game {

namespace {

// The helpers here pass over a null target, so a scene that leaves out one of the references still
// runs the rest of the sequence.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the component's whole game object, not just the component as SetEnabled does.
void ShowObjectOf(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
void SetBool(engine::Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}
// The fader is looked up on each call. Without one there is no fade, but the callers' waits still
// run, so the timing stays the same.
void FadeOutFadeIn(float seconds) {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(seconds);
}

}  // namespace

void ChainsawTriggerPostAction::OnCreated() {
    hero_ = engine::FindFirst<PlayerController>();
    CopyFlag(*this);
    // The gate is put in its open state first, whatever the flags say. A trap restored as armed
    // lowers it again through ActivateTrapRetry below, so this must stay ahead of that call.
    if (engine::Transform* gate = gateTransform.get())
        if (auto* animator = gate->gameObject().GetComponent<engine::Animator>()) {
            animator->SetBool("RollUp", true);
            animator->SetBool("Opened", true);
        }
    if (isActivated) {
        // KillDiroz tests outcome_ and not isActivated, so this is what makes it do nothing in a
        // scene restored after the rescue.
        outcome_ = Outcome::Saved;
        ShowObjectOf(diroz.get(), false);
        return;
    }
    SetDirozBool("Hang_Idle", true);
    if (ReadStep(activateTrapStepIndex)) ActivateTrapRetry();
}

void ChainsawTriggerPostAction::DoAction() {
    // arming_ covers the three seconds in which ActivateTraps is waiting and armed_ is still
    // false; without it a second call would start a second routine.
    if (isActivated || armed_ || arming_ || outcome_ != Outcome::Open) return;
    StartRoutine(ActivateTraps());
}

void ChainsawTriggerPostAction::SetGate(bool rollUp) {
    if (engine::Transform* gate = gateTransform.get())
        SetBool(gate->gameObject().GetComponent<engine::Animator>(), "RollUp", rollUp);
}

void ChainsawTriggerPostAction::SetDirozBool(const char* name, bool value) { SetBool(diroz.get(), name, value); }

engine::Routine ChainsawTriggerPostAction::ActivateTraps() {
    arming_ = true;
    if (CameraController* follow = cameraController.get()) {
        follow->SetEnabled(false);
        if (engine::Transform* gate = gateTransform.get()) {
            engine::Vector3 at = follow->transform().position();
            // Only x comes from the gate; height and depth stay. A camera at (2, 1, -10) with the
            // gate at x = 14 goes to (14, 1, -10).
            at.x = gate->position().x;
            follow->transform().SetPosition(at);
        }
    }
    if (engine::AudioSource* door = garageDoorClose.get()) door->Play();
    SetGate(false);
    co_await engine::WaitSeconds(3);

    if (CameraController* follow = cameraController.get()) follow->SetEnabled(true);
    // armed_ becomes true in here before arming_ is cleared below, which leaves no gap for
    // DoAction to get through.
    StartTrap();
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    arming_ = false;
}

// Goes without the camera move, the door sound and the wait of ActivateTraps. The hero starts
// inside the armed trap, so there is no closing gate to show.
void ChainsawTriggerPostAction::ActivateTrapRetry() {
    if (isActivated || armed_) return;
    SetGate(false);
    StartTrap();
}

void ChainsawTriggerPostAction::StartTrap() {
    // Never set back to false, so from here on both DoAction and ActivateTrapRetry return at their
    // guards.
    armed_ = true;
    if (ChainsawController* saw = chainsawController.get()) saw->SetEnabled(true);
    if (SevenSegmentController* clock = sevenSegment.get()) clock->SetEnabled(true);
    if (RandomFigureTouchRiddleController* riddle = lionHeadRiddle.get()) riddle->SetEnabled(true);
    ShowObjectOf(triggerEvent.get(), false);
    SetDirozBool("Hang_Scared", true);
    SetBool(chainsaw.get(), "On", true);
    ShowObjectOf(goBackToStorage.get(), false);
    Show(trapActivateMusic.get(), true);
    // Changes the shared game data only; SaveGame is called later, by whichever ending runs.
    GameData::GetInstance()->RespawnPoint = trapRespawnIndex;
    if (PlayerController* hero = hero_.get()) hero->isThreatened = true;
}

void ChainsawTriggerPostAction::OnFrame() { WatchRiddle(); }

void ChainsawTriggerPostAction::WatchRiddle() {
    RandomFigureTouchRiddleController* riddle = lionHeadRiddle.get();
    if (!riddle || !riddle->enabled() || !riddle->finished || isFinished) return;
    // Latched even when the outcome is already decided, so later frames return at the test above
    // and a rescue can start only once.
    isFinished = true;
    if (outcome_ != Outcome::Open) return;  // she died first: no rescue
    outcome_ = Outcome::Saved;
    StartRoutine(SaveDiroz());
}

void ChainsawTriggerPostAction::KillDiroz() {
    // The saw may come to its end in the frame the riddle is solved, before
    // this script's own frame has seen it: the solved riddle wins.
    WatchRiddle();
    // If the riddle is finished but unseen when this is called, WatchRiddle has just set
    // isFinished and outcome_ = Saved, and the call ends here. If the riddle is unfinished, both
    // tests pass and the death is claimed before its routine starts.
    if (isFinished || outcome_ != Outcome::Open) return;
    outcome_ = Outcome::Killed;
    StartRoutine(DirozDeath());
}

engine::Routine ChainsawTriggerPostAction::SaveDiroz() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (PlayerController* hero = hero_.get()) {
        hero->PlayerStopFull();
        hero->isThreatened = false;
    }
    // Started without co_await, so the music fades alongside the steps below instead of delaying
    // them.
    StartRoutine(FadeOutTorvensGameMusic());
    if (engine::Camera* talk = dialogueCam.get())
        if (engine::Camera* camera = engine::Camera::Main()) talk->transform().SetPosition(camera->transform().position());
    co_await engine::WaitSeconds(1);

    if (ChainsawController* saw = chainsawController.get()) saw->Terminate();
    if (SevenSegmentController* clock = sevenSegment.get()) {
        clock->Terminate();
        clock->SetEnabled(false);
    }
    ShowObjectOf(triggerEvent.get(), false);
    SetBool(chainsaw.get(), "On", false);
    SetDirozBool("Hang_Idle", false);
    SetDirozBool("Hang_Scared", false);
    SetDirozBool("Sit", true);
    SetGate(true);
    ShowObjectOf(goBackToStorage.get(), true);
    // The fade is not awaited. The routine goes on after one second and then turns and moves the
    // figures, so changing either number shifts those changes against the fade.
    FadeOutFadeIn(3);
    co_await engine::WaitSeconds(1);

    if (PlayerController* hero = hero_.get()) hero->FaceRight();
    if (engine::Animator* her = diroz.get()) {
        engine::Transform& body = her->transform();
        if (auto* follower = her->gameObject().GetComponent<NPCFollowController>()) {
            const float a = follower->GetLocalScaleX();
            // Mirrors her on x while the follower keeps the positive size: a = 0.5 gives the body
            // (-0.5, 0.5, 0.5) and the follower 0.5. Her y and z scale are overwritten with a too.
            body.SetLocalScale({-a, a, a});
            follower->localSacleX = a;
        }
        if (PlayerController* hero = hero_.get()) {
            engine::Vector3 at = body.position();
            // Puts her at the hero's height; x and z stay where she was.
            at.y = hero->transform().position().y;
            body.SetPosition(at);
        }
    }
    co_await engine::WaitSeconds(3);

    if (DialogueInteractionController* panel = dirozSavedDialogue.get()) {
        // Without a conversation the panel keeps the lines it already has. The copy is made before
        // the panel is shown.
        if (panel->conversation) panel->lines = panel->conversation->lines;
        panel->gameObject().SetActive(true);
        co_await WaitForDialogue(dirozSavedDialogue);
    } else {
        // A missing panel skips only the talk; the flag and the save below are still reached.
        engine::Log::Warning(gameObject().name, ": no rescue dialogue (dirozSavedDialogue); passed over");
    }
    FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    SetDirozBool("Idle", true);
    if (engine::Animator* her = diroz.get())
        if (auto* follower = her->gameObject().GetComponent<NPCFollowController>()) follower->isOnEvent = false;
    co_await engine::WaitSeconds(1);

    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // The flag is marked before the save so that the save contains it, and the object is switched
    // off last, when the routine has nothing left to do.
    MarkDone(*this);
    GameData::SaveGame();
    gameObject().SetActive(false);
}

engine::Routine ChainsawTriggerPostAction::FadeOutTorvensGameMusic() {
    engine::GameObject* holder = trapActivateMusic.get();
    engine::Ref<engine::AudioSource> music = holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
    // The source is asked for again each frame, so the loop ends if it goes away and never starts
    // if there was none. From volume 1, at 0.3 per second, the fade takes about 3.3 seconds; at 60
    // frames a second each pass takes off about 0.005.
    while (engine::AudioSource* source = music.get()) {
        if (source->volume <= 0) {
            source->Stop();
            co_return;
        }
        source->volume -= kMusicFadePerSecond * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

engine::Routine ChainsawTriggerPostAction::DirozDeath() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // Taken while the main camera is still active, because its object is switched off after the
    // wait.
    main = engine::Camera::Main();
    if (PlayerController* hero = hero_.get()) hero->PlayerStopFull();
    co_await engine::WaitSeconds(0.1);

    ShowObjectOf(cinematicCam.get(), true);
    ShowObjectOf(main.get(), false);
    SetDirozBool("Death", true);
    Show(bloods.get(), true);
    co_await engine::WaitSeconds(5);

    GameData* data = GameData::GetInstance();
    // MarkDone is not called on this path, only the listed flags are written. The save comes
    // before the search for the game-over screen, so a scene without one still keeps them.
    for (int step : stepstoKeepTrue) WriteFlag(data->steps, step, true, *this, "steps");
    GameData::SaveGame();
    GameOverController* screen = engine::FindFirst<GameOverController>();
    engine::Transform* panel = screen ? screen->transform().GetChild(0) : nullptr;
    if (!panel) {
        engine::Log::Warning(gameObject().name, ": no game-over screen in the scene to show her death");
        co_return;
    }
    // Set before the panel appears. screen needs no test of its own, since panel can be non-null
    // only if a screen was found.
    screen->respawnPoint = trapRespawnIndex;
    panel->gameObject().SetActive(true);
}

// hero_, outcome_, armed_ and arming_ are not described; OnCreated and the running trap set them.
void ChainsawTriggerPostAction::Describe(engine::TypeBuilder<ChainsawTriggerPostAction>& t) {
    using C = ChainsawTriggerPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("chainsaw", &C::chainsaw);
    t.Field("diroz", &C::diroz);
    t.Field("triggerEvent", &C::triggerEvent);
    t.Field("chainsawController", &C::chainsawController);
    t.Field("sevenSegment", &C::sevenSegment);
    t.Field("lionHeadRiddle", &C::lionHeadRiddle);
    t.Field("goBackToStorage", &C::goBackToStorage);
    t.Field("dirozSavedDialogue", &C::dirozSavedDialogue);
    t.Field("cinematicCam", &C::cinematicCam);
    t.Field("dialogueCam", &C::dialogueCam);
    t.Field("gateTransform", &C::gateTransform);
    t.Field("cameraController", &C::cameraController);
    t.Field("activateTrapStepIndex", &C::activateTrapStepIndex);
    t.Field("trapRespawnIndex", &C::trapRespawnIndex);
    t.Field("isFinished", &C::isFinished);
    t.Field("trapActivateMusic", &C::trapActivateMusic);
    t.Field("garageDoorClose", &C::garageDoorClose);
    t.Field("bloods", &C::bloods);
    t.Field("stepstoKeepTrue", &C::stepstoKeepTrue);
    t.Field("main", &C::main);
    t.Method("ActivateTrapRetry", &C::ActivateTrapRetry);
    t.Method("KillDiroz", &C::KillDiroz);
}

}  // namespace game
