/*
 * Drives the trap through a chain of routines. Arming switches to the cinematic camera, saves the
 * pressed button and starts the spike countdown, which shows the quiz and polls it every frame.
 * From there either a death or the opening of the holder follows; solved_ and deaths_ shut each
 * other out, so whichever is set first decides. At creation a solved room is restored directly,
 * while a saved but unsolved one is armed again at start.
 */
#include "game/story/basement/TortureRoomPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/task/RoutineScheduler.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/GameOverController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/quiz/ThreePictureRiddleController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {

// Switches the whole object, not just the component, and accepts null so that callers can pass
// unset references.
void ShowObjectOf(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// The interaction and its box colliders are authored off separately or together, so both are
// switched on.
void EnableWithColliders(InteractionController* pickUp) {
    if (!pickUp) return;
    pickUp->SetEnabled(true);
    for (engine::BoxCollider* box : pickUp->gameObject().GetComponents<engine::BoxCollider>()) box->SetEnabled(true);
}

}  // namespace

// Null means either no ceiling or a ceiling without an animator; callers treat both alike.
engine::Animator* TortureRoomPostAction::SpikesAnimator() const {
    engine::Transform* ceiling = spikes.get();
    return ceiling ? ceiling->gameObject().GetComponent<engine::Animator>() : nullptr;
}

// A countdown that ends by itself leaves its handle set, so the scheduler has to be asked as well.
bool TortureRoomPostAction::isCountingDown() const {
    return !countdown_.IsNone() && engine::World::Current()->routines().IsRunning(countdown_);
}

void TortureRoomPostAction::EnablePickUps() {
    EnableWithColliders(keyItemPickUp.get());
    EnableWithColliders(gearItemPickUp.get());
}

void TortureRoomPostAction::OnCreated() {
    if (CopyFlag(*this)) {
        // Blocks arming, dying and solving again for this visit.
        solved_ = true;
        if (engine::Animator* holder = secretHolderAnim.get()) holder->SetBool("Opened", true);
        EnablePickUps();
        ShowObjectOf(popUpInteraction.get(), false);
        return;
    }
    if (ReadStep(stepIndexButton)) ShowObjectOf(popUpInteraction.get(), false);
}

void TortureRoomPostAction::OnStart() {
    // Saved under way: the trap starts again from the top of its countdown.
    // Armed at the start, not at creation: the scene's start fades in and
    // lowers the modal state, which the re-armed trap must keep raised.
    if (!solved_ && ReadStep(stepIndexButton)) StartRiddle(true);
}

void TortureRoomPostAction::StartRiddle(bool deactiveUI) {
    // armed_ is never cleared, so one instance arms once, even after a death.
    if (armed_ || solved_) return;
    armed_ = true;
    StartRoutine(Trap(deactiveUI));
}

engine::Routine TortureRoomPostAction::Trap(bool deactiveUI) {
    if (deactiveUI) {
        GameEventManager::OnIsOnCanvas();
        GameEventManager::OnCommonCanvasDisable();
    }
    ShowObjectOf(backToBasementLoadLevel.get(), false);
    // Must be read before the cinematic camera is shown, since that one then becomes the main
    // camera and the way back would be lost.
    main = engine::Camera::Main();
    ShowObjectOf(main.get(), false);
    ShowObjectOf(cinematicCamera.get(), true);
    co_await engine::WaitSeconds(0.5);

    // Saved before the countdown begins, so leaving the game in the middle of it brings the trap
    // back.
    GameData::GetInstance()->SaveStepIndex(stepIndexButton);
    GameData::SaveGame();
    countdown_ = StartRoutine(SpikeCountdown());
}

engine::Routine TortureRoomPostAction::SpikeCountdown() {
    if (engine::Animator* ceiling = SpikesAnimator()) ceiling->SetEnabled(true);
    co_await engine::WaitSeconds(1.5);

    engine::GameObject* shown = riddle.get();
    if (shown) shown->SetActive(true);
    // Held as a reference because the quiz may be destroyed between two frames of the loop.
    engine::Ref<ThreePictureRiddleController> quiz = shown ? shown->GetComponent<ThreePictureRiddleController>() : nullptr;
    if (!quiz) {
        engine::Log::Warning(gameObject().name, ": the riddle carries no ThreePictureRiddleController; the spikes stop");
        co_return;
    }
    // Read once; a later change to the quiz's interval does not affect this countdown.
    const float interval = quiz->spikesInterval;
    float timer = 0;
    int steps = 0;
    // Ends: the timer grows by every frame's time, so three intervals pass
    // unless the quiz ends it first.
    while (true) {
        ThreePictureRiddleController* q = quiz.get();
        // Asked before the death check, so a quiz that finishes on the last frame still counts.
        if (!q || q->hasFinished) co_return;
        if (steps == kIntervalsToDeath) {
            // Calls StartDeath and not Die, which would stop the very routine that is running
            // here.
            StartDeath();
            co_return;
        }
        // The counting frame adds no time and any overshoot is dropped, so the total runs slightly
        // over three intervals. With an interval of 10 and frames of 0.5, 20 frames add up to 10
        // and the 21st counts the step.
        if (timer >= interval) {
            ++steps;
            timer = 0;
        } else {
            timer += engine::Time::deltaTime();
        }
        co_await engine::NextFrame();
    }
}

void TortureRoomPostAction::StopCountdown() {
    if (!countdown_.IsNone()) StopRoutine(countdown_);
    // An empty handle makes a second stop harmless and the countdown read as not running.
    countdown_ = {};
}

void TortureRoomPostAction::Die() {
    // The countdown would otherwise go on and kill a second time.
    StopCountdown();
    StartDeath();
}

void TortureRoomPostAction::StartDeath() {
    if (solved_ || deaths_ > 0) return;
    // Raised before the routine starts, so no second death begins and a late solve is turned away.
    ++deaths_;
    StartRoutine(Death());
}

// The scene camera returns a frame before the spikes fall, so the death is seen through it. The
// shot follows after 1 s and the game over 2 s later.
engine::Routine TortureRoomPostAction::Death() {
    if (engine::GameObject* shown = riddle.get()) shown->SetActive(false);
    ShowObjectOf(cinematicCamera.get(), false);
    ShowObjectOf(main.get(), true);
    co_await engine::NextFrame();

    if (engine::Animator* ceiling = SpikesAnimator()) ceiling->SetTrigger("Kill");
    co_await engine::WaitSeconds(1);

    if (PlayerController* hero = engine::FindFirst<PlayerController>())
        if (engine::Animator* body = hero->anim.get()) body->Play("Zedid Head Shot");
    co_await engine::WaitSeconds(2);

    if (GameOverController* screen = gameOverController.get())
        screen->GameOver();
    else
        engine::Log::Warning(gameObject().name, ": no gameOverController to show the death");
}

void TortureRoomPostAction::DoAction() {
    if (solved_ || deaths_ > 0) return;
    // Set at once, well before the saved flag, so that no death can begin while the camera pans.
    solved_ = true;
    StopCountdown();
    StartRoutine(OpenHolder());
}

engine::Routine TortureRoomPostAction::OpenHolder() {
    if (engine::Transform* ceiling = spikes.get()) ceiling->SetLocalPosition({0, 0, 0});
    if (engine::GameObject* shown = riddle.get()) shown->SetActive(false);
    // This is the cinematic camera while the trap is on, which is why it is hidden at the end and
    // the kept scene camera shown.
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (engine::Camera* c = camera.get()) {
        engine::Vector3 at = c->transform().position();
        at.y = kHolderCameraY;
        c->transform().SetPosition(at);
    }
    // Ends: the camera moves left by a positive amount each frame (a frame
    // of zero time aside), and its own object going away ends it too.
    while (engine::Camera* c = camera.get()) {
        engine::Vector3 at = c->transform().position();
        // From x = 0, at 5.925 units per second, the pan takes about 2 s. A camera already at or
        // left of the goal doesn't move, and the last step may pass the goal by up to a frame's
        // travel.
        if (at.x <= kHolderCameraX) break;
        at.x -= kHolderPanSpeed * engine::Time::deltaTime();
        c->transform().SetPosition(at);
        co_await engine::NextFrame();
    }

    MarkDone(*this);
    if (engine::Animator* holder = secretHolderAnim.get()) holder->SetTrigger("Open");
    co_await engine::WaitSeconds(2);

    // Left until the holder has had 2 s to open, so the key and gear can't be taken through it.
    EnablePickUps();
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    ShowObjectOf(camera.get(), false);
    ShowObjectOf(main.get(), true);
    ShowObjectOf(backToBasementLoadLevel.get(), true);
    if (engine::GameObject* zoom = cameraZoomTrigger.get()) zoom->SetActive(true);
}

void TortureRoomPostAction::Describe(engine::TypeBuilder<TortureRoomPostAction>& t) {
    using T = TortureRoomPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("backToBasementLoadLevel", &T::backToBasementLoadLevel);
    t.Field("cinematicCamera", &T::cinematicCamera);
    t.Field("riddle", &T::riddle);
    t.Field("stepIndexButton", &T::stepIndexButton);
    t.Field("secretHolderAnim", &T::secretHolderAnim);
    t.Field("keyItemPickUp", &T::keyItemPickUp);
    t.Field("gearItemPickUp", &T::gearItemPickUp);
    t.Field("popUpInteraction", &T::popUpInteraction);
    t.Field("spikes", &T::spikes);
    t.Field("gameOverController", &T::gameOverController);
    t.Field("cameraZoomTrigger", &T::cameraZoomTrigger);
    t.Field("main", &T::main);
    // Both are registered by name so that authored events can call them.
    t.Method("StartRiddle", &T::StartRiddle);
    t.Method("Die", &T::Die);
}

}  // namespace game
