/*
 * Runs a lever that is first placed and then pulled to raise a door that closes on a timer.
 * DoAction places it while isActivated is false and treats later calls as pulls. A pull goes
 * straight to StartTimedDoor or through Cutscene, which plays a sequence before the door's timer
 * starts; both raise the door with LiftDoor. canRestart refuses pulls while Cutscene runs.
 */
#include "game/story/basement/LeverPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/basement/LeverUIGuide.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"
#include "game/world/TimedDoorController.h"

namespace game {

void LeverPostAction::OnCreated() {
    if (CopyFlag(*this))
        if (engine::GameObject* lever = leverPlaced.get()) lever->SetActive(true);
}

void LeverPostAction::DoAction() {
    // Placing returns early, so the door does not move on the same call; it takes another one to
    // pull the lever.
    if (!isActivated) {
        MarkDone(*this);
        if (engine::GameObject* lever = leverPlaced.get()) lever->SetActive(true);
        // The dropped item's road cleared it; the socket's taps come back here.
        if (InteractionController* socket = leverInteraction.get()) socket->hasPostAction = true;
        return;
    }
    // Once the step at stepIndexJumpDoor reads true, pulls are ignored, as they are while Cutscene
    // has canRestart cleared.
    if (ReadStep(stepIndexJumpDoor) || !canRestart) return;
    // Fired ahead of the branch, so the lever is animated with or without the cutscene.
    if (engine::Animator* lever = leverPress.get()) lever->SetTrigger("Lever");
    if (useCutScene)
        StartRoutine(Cutscene());
    else
        StartTimedDoor();
}

void LeverPostAction::LiftDoor() {
    TimedDoorController* door = timedDoor.get();
    if (!door) return;
    engine::Vector3 at = door->transform().localPosition();
    // Only the height changes: a door at (3, 0, 1) with doorEdge.y 4 goes to (3, 4, 1).
    at.y = door->doorEdge.y;
    door->transform().SetLocalPosition(at);
}

void LeverPostAction::StartTimedDoor() {
    // The door is raised first, so that the timed close starts from the open position.
    LiftDoor();
    if (TimedDoorController* door = timedDoor.get()) door->StartTimedDoor();
    if (useUIGuide)
        if (LeverUIGuide* guide = GetComponent<LeverUIGuide>()) guide->EnableUI();
}

engine::Routine LeverPostAction::Cutscene() {
    // Cleared before the first wait, so a tap during the sequence or the close cannot start a
    // second run.
    canRestart = false;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    engine::Ref<SequentialEventBuilder> steps = cutscene;
    if (SequentialEventBuilder* list = steps.get()) list->ExecuteEvents();
    // The door goes up as the sequence begins, but its timer is held back until the sequence has
    // ended, so the cutscene does not use up the player's time.
    LiftDoor();
    co_await WaitForSequence(steps);

    if (TimedDoorController* door = timedDoor.get()) door->StartTimedDoor();
    // The canvas is handed back while the door is still closing; canRestart alone keeps the lever
    // from being pulled again until it is down.
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    engine::Ref<TimedDoorController> door = timedDoor;
    // Ends: a started close always ends with the door down (its own bounded
    // routine); a door that is gone ends the wait too.
    while (TimedDoorController* d = door.get()) {
        if (d->isDoorClosdCompletely) break;
        co_await engine::NextFrame();
    }
    if (engine::Animator* lever = leverPress.get()) lever->SetBool("Opened", false);
    // Reached whether the door closed or disappeared, so the wait cannot leave the lever blocked.
    canRestart = true;
}

void LeverPostAction::Describe(engine::TypeBuilder<LeverPostAction>& t) {
    using T = LeverPostAction;
    // The strings are separate from the member names, so renaming a member leaves its registered
    // name unchanged.
    t.Base<PostInteractionEventBase>();
    t.Field("leverPlaced", &T::leverPlaced);
    t.Field("leverPress", &T::leverPress);
    t.Field("leverInteraction", &T::leverInteraction);
    t.Field("stepIndexJumpDoor", &T::stepIndexJumpDoor);
    t.Field("cutscene", &T::cutscene);
    t.Field("timedDoor", &T::timedDoor);
    t.Field("useCutScene", &T::useCutScene);
    t.Field("useUIGuide", &T::useUIGuide);
    t.Method("SetUseCutScene", &T::SetUseCutScene);
    t.Method("StartTimedDoor", &T::StartTimedDoor);
}

}  // namespace game
